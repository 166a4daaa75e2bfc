/*
 * The empty substring is tested first, so an empty search box needs no name lookup.
 */
#include "View/Form/Form_select_nation/Nation_search.h"

#include "View/Tooltips/Race_tooltips.h"

bool nation_matches(const Nation& nation, const QString& substring)
{
    return substring.isEmpty() || nation_name(nation).contains(substring, Qt::CaseInsensitive) ||
           nation.code.contains(substring, Qt::CaseInsensitive);
}
