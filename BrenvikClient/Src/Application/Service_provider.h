#pragma once

class Data_source;
class Resources;
class Settings;
class Translation_loader;
class Translations;

// What every form reaches: the data source, the resources, the settings, the loader of the
// translation files and the translation tables it fills. The Application owns the five objects;
// forms get a non-owning pointer and must not keep it beyond the main window's life. At shutdown
// the pointers are cleared as their objects go.
struct Service_provider
{
    Data_source* data_source = nullptr;
    Resources* resources = nullptr;
    Settings* settings = nullptr;
    Translation_loader* translation_loader = nullptr;
    Translations* translations = nullptr;
};
