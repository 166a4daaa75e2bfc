#include "View/Form/Form_athlete_details/Athlete_rows.h"

#include "Application/Application.h"
#include "View/Base/Value_formatters.h"
#include "View/Form/Form_athlete_details/Athlete_age.h"

#include <BrenvikLib/Ids.h>

#include <QCoreApplication>

namespace
{
QString card_text(const char* source)
{
    return QCoreApplication::translate("Form_athlete_details", source);
}

Labelled_rows data_rows(const char* context, const std::vector<std::pair<std::string, std::string>>& rows)
{
    Labelled_rows labelled;
    for (const auto& row : rows)
        labelled.emplace_back(Application::instance()->translate(context, row.first.c_str()),
                              card_text(row.second.c_str()));
    return labelled;
}
} // namespace

QString birthdate_label()
{
    return QCoreApplication::translate("Form_athlete_details", "Birthdate");
}

Labelled_rows personal_rows(const Person& athlete, const Athlete_data& data,
                            const boost::gregorian::date& today)
{
    Labelled_rows rows;
    rows.emplace_back(QCoreApplication::translate("Form_athlete_details", "Gender"),
                      athlete.gender.id == BrenvikLib::Gender_id::men
                          ? QCoreApplication::translate("Form_athlete_details", "Male")
                          : QCoreApplication::translate("Form_athlete_details", "Female"));
    rows.emplace_back(birthdate_label(), format_date(athlete.birthdate));
    rows.emplace_back(QCoreApplication::translate("Form_athlete_details", "Age"),
                      athlete.birthdate ? age_text(athlete_age(*athlete.birthdate, today)) : QString());
    const Labelled_rows personal = data_rows("Personal_data_name", data.personal_data);
    rows.insert(rows.end(), personal.begin(), personal.end());
    return rows;
}

Labelled_rows sport_rows(const Athlete_data& data)
{
    return data_rows("Sport_data_name", data.sport_data);
}
