#include "View/Form/Form_main/Athletes_model.h"

#include "Application/Data_source.h"

void destroy_athletes_model()
{
    all_athletes.clear();
}
