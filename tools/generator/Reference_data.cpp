/*
 * Holds the generator's fixed reference tables: name pools per language, nations, places, the
 * place lists for each competition level, and short text lists such as story templates,
 * professions, hobbies and equipment brands. Each function returns a reference to a function-local
 * static. The static is built once, on the first call, with initialisation the language makes
 * thread-safe, and stays valid for the whole run. Positions matter: a nation's id is its index in
 * nations() plus one. The level lists match places() by exact spelling, so renaming a place means
 * the same edit in every list.
 */
#include "Reference_data.h"

namespace Brenvik
{
namespace Generator
{

// The pools keep a fixed order; their indexes 0 to 17 are the numbers in the comments below.
const std::vector<Name_pool>& name_pools()
{
    // Each pool holds given names for men, given names for women, family names, and a fourth list.
    // The fourth list is either empty or runs parallel to the family names, position by position,
    // in the form used for women, as with Dvořák and Dvořáková. Every parallel list here has the
    // same length and order as the family names it follows, and that must hold for any new one.
    // Names carry diacritics and apostrophes, as in O'Brien or Il'ja, and a name may occur in more
    // than one pool.
    static const std::vector<Name_pool> pools = {
        // 0 Norwegian
        {{"Tarjei", "Håvard", "Bjørn", "Sindre", "Øystein", "Ole Einar", "Vetle", "Erlend", "Åsmund",
          "Lars Helge", "Eirik", "Jørgen"},
         {"Tiril", "Ingrid", "Synnøve", "Marte", "Åse", "Kaia", "Solveig", "Ragnhild", "Tora", "Ingeborg",
          "Bente", "Gro"},
         {"Solbakken", "Høgberg", "Strømsnes", "Lærdal", "Brækken", "Øverli", "Sætre", "Bjørnstad", "Flåten",
          "Haugland", "Kjærstad", "Myrvold", "Nygård", "Åsheim"},
         {}},
        // 1 Swedish
        {{"Björn", "Måns", "Jesper", "Fredrik", "Torbjörn", "Henrik", "Göran", "Sebastian", "Östen", "Jonas"},
         {"Märta", "Linnéa", "Hanna", "Elvira", "Åsa", "Sofia", "Anna", "Helén", "Mona", "Ebba"},
         {"Lindström", "Åkerlund", "Nordén", "Ekström", "Bergqvist", "Öberg", "Sjöberg", "Häggström",
          "Westerlund", "Ståhl", "Fjällström"},
         {}},
        // 2 Finnish
        {{"Mikko", "Jarkko", "Tero", "Olli", "Sampsa", "Tuomas", "Väinö", "Jyrki"},
         {"Kaisa", "Mari", "Päivi", "Sanna", "Liisa", "Eevi", "Säde", "Mervi"},
         {"Mäkinen", "Hämäläinen", "Seppälä", "Lähteenmäki", "Järvinen", "Kärkkäinen", "Pöyhönen", "Räsänen",
          "Kyyrö"},
         {}},
        // 3 Estonian
        {{"Rene", "Kalev", "Priit", "Jüri", "Rasmus", "Tõnis"},
         {"Grete", "Tuuli", "Kadri", "Maarja", "Kristel", "Õie"},
         {"Õunapuu", "Kõiv", "Tamm", "Männik", "Sööt", "Lõhmus", "Kütt"},
         {}},
        // 4 German
        {{"Andreas", "Michael", "Günther", "Jörg", "Lukas", "Matthias", "Dominik", "Tobias", "Benedikt",
          "Simon", "Jürgen", "Björn"},
         {"Magdalena", "Franziska", "Miriam", "Lisa", "Vanessa", "Laura", "Sabine", "Käthe", "Jördis",
          "Anne"},
         {"Schöneberg", "Kühnel", "Großmann", "Weißhaupt", "Brünner", "Hölzl", "Müllauer", "Pfänder",
          "Strüber", "Eichhöfer", "Grünwald", "Lüthi", "Bäumler"},
         {}},
        // 5 French
        {{"Jérôme", "Loïc", "Clément", "Benoît", "Rémi", "Sébastien", "Quentin", "Aurélien", "Raphaël"},
         {"Léa", "Anaïs", "Chloé", "Mélanie", "Céline", "Justine", "Hélène", "Maëlle", "Noémie"},
         {"Lefèvre", "Bérard", "Désiré", "Fouquet", "Jacquemoud", "Chevallier", "Génin", "Ferrié", "Dufrêne",
          "Pellegrín"},
         {}},
        // 6 Italian
        {{"Nicolò", "Mattia", "Lorenzo", "Dominik", "Thomas", "Giuseppe", "Elia", "Lukas"},
         {"Dorothea", "Michela", "Federica", "Nicole", "Carolina", "Lisa", "Alexia", "Chiàra"},
         {"Zingerle", "Hofer", "Bormolini", "Fauner", "De Lùca", "Morandì", "Passler", "Gasparìn"},
         {}},
        // 7 Czech and Slovak
        {{"Ondřej", "Jiří", "Tomáš", "Michal", "Jaroslav", "Lukáš", "Vítězslav", "Matej", "Šimon"},
         {"Veronika", "Gabriela", "Kateřina", "Lucie", "Eva", "Markéta", "Anastázia", "Jana", "Zuzana"},
         {"Šťastný", "Dvořák", "Kráľ", "Moravec", "Hrubý", "Vítek", "Šimůnek", "Krčmář", "Holub"},
         {"Šťastná", "Dvořáková", "Kráľová", "Moravcová", "Hrubá", "Vítková", "Šimůnková", "Krčmářová",
          "Holubová"}},
        // 8 Slovenian
        {{"Jakov", "Klemen", "Miha", "Rok", "Janez", "Žiga"},
         {"Teja", "Andreja", "Urška", "Živa", "Anamarija", "Polona"},
         {"Dovžan", "Gregorin", "Šimenc", "Žemva", "Bračko", "Kočevar", "Tršan"},
         {}},
        // 9 Polish
        {{"Łukasz", "Grzegorz", "Krzysztof", "Tomasz", "Wojciech", "Paweł"},
         {"Weronika", "Magdalena", "Krystyna", "Małgorzata", "Agnieszka", "Kamila"},
         {"Nowakowski", "Wąsik", "Żuk", "Pietrzyk", "Kołodziej", "Gwóźdź", "Sikorski"},
         {"Nowakowska", "Wąsik", "Żuk", "Pietrzyk", "Kołodziej", "Gwóźdź", "Sikorska"}},
        // 10 Russian, Belarusian, Ukrainian and Kazakh (scientific transliteration)
        {{"Aleksej", "Dmitrij", "Evgenij", "Maksim", "Anton", "Sergej", "Artëm", "Vasilij", "Jurij", "Il'ja"},
         {"Ol'ga", "Ekaterina", "Svetlana", "Anastasija", "Dar'ja", "Irina", "Natal'ja", "Jana", "Ksenija"},
         {"Žukov", "Čerezov", "Šumilov", "Ščerbakov", "Lebedev", "Sorokin", "Tichonov", "Kručinin",
          "Garaničev", "Volčkov"},
         {"Žukova", "Čerezova", "Šumilova", "Ščerbakova", "Lebedeva", "Sorokina", "Tichonova", "Kručinina",
          "Garaničeva", "Volčkova"}},
        // 11 Latvian
        {{"Andrejs", "Edgars", "Rolands", "Kristaps", "Dāvis", "Jānis"},
         {"Baiba", "Līga", "Annija", "Žanna", "Ilze", "Elīza"},
         {"Bērziņš", "Kalniņš", "Ozoliņš", "Krūmiņš", "Liepiņš", "Rastorgujevs"},
         {"Bērziņa", "Kalniņa", "Ozoliņa", "Krūmiņa", "Liepiņa", "Rastorgujeva"}},
        // 12 Lithuanian
        {{"Tomas", "Vytautas", "Karolis", "Linas", "Rokas", "Mantas"},
         {"Diana", "Natalija", "Gabrielė", "Rūta", "Lidija", "Aistė"},
         {"Kaukėnas", "Dombrovskis", "Štreimikis", "Žukauskas", "Kačanovskis", "Račkauskas"},
         {"Kaukėnaitė", "Dombrovskaitė", "Štreimikytė", "Žukauskienė", "Kačanovskaitė", "Račkauskaitė"}},
        // 13 English and Canadian French
        {{"Tim", "Lowell", "Sean", "Nathan", "Scott", "Jeremy", "Brendan", "Léo", "Jean-Philippe"},
         {"Susan", "Clare", "Hannah", "Emma", "Megan", "Rosanna", "Zoë", "Zina", "Mégane"},
         {"Burke", "Bailey", "Doherty", "Greene", "Hallisey", "Crawford", "O'Brien", "Côté", "Bédard",
          "Gagné"},
         {}},
        // 14 Japanese (Hepburn with macrons)
        {{"Hidenori", "Kazuya", "Mitsuhiro", "Kōji", "Yūki", "Shōta"},
         {"Fuyuko", "Sari", "Yurie", "Yūko", "Megumi", "Kyōko"},
         {"Tachizaki", "Ōtsuka", "Ishida", "Suzuki", "Tanaka", "Ōno", "Isa"},
         {}},
        // 15 Chinese (pinyin with tone marks)
        {{"Jiànfēng", "Zhìwěi", "Lóngxiáng", "Wénjūn", "Chéngyè"},
         {"Xiǎoyǔ", "Yīnghuá", "Chūnlì", "Jīngjīng", "Yùlán"},
         {"Zhāng", "Wáng", "Lǐ", "Sòng", "Chén", "Liú"},
         {}},
        // 16 Bulgarian
        {{"Krasimir", "Vladimir", "Mihail", "Petar", "Blagoj", "Dimitar"},
         {"Emilija", "Desislava", "Nadežda", "Ekaterina", "Milena", "Daniela"},
         {"Iliev", "Anev", "Todorov", "Dimitrov", "Žekov", "Čolakov"},
         {"Ilieva", "Aneva", "Todorova", "Dimitrova", "Žekova", "Čolakova"}},
        // 17 Romanian
        {{"Marius", "Cornel", "Remus", "Ștefan", "Răzvan", "Ionuț"},
         {"Éva", "Réka", "Luminița", "Mihaela", "Ancuța", "Andreea"},
         {"Dumitrescu", "Ștefănescu", "Mureșan", "Țurcanu", "Pușcaș", "Bălan"},
         {}},
    };
    return pools;
}

const std::vector<Nation_info>& nations()
{
    // A row's index plus one is the nation's id in the database, and Athlete::nation and
    // Entry::nation hold that index. New nations therefore go at the end, since moving a row
    // changes every id after it. The third value of each row matches a pool number above: NOR 0
    // Norwegian; GER, AUT and SUI 4 German; RUS, UKR, BLR and KAZ 10. Every one of the 18 pools is
    // named by at least one nation. The codes are unique.
    static const std::vector<Nation_info> list = {
        {"NOR", "Norway", 0, 1.0},          {"GER", "Germany", 4, 1.0},        {"RUS", "Russia", 10, 0.95},
        {"FRA", "France", 5, 0.9},          {"SWE", "Sweden", 1, 0.75},        {"AUT", "Austria", 4, 0.75},
        {"ITA", "Italy", 6, 0.7},           {"CZE", "Czech Republic", 7, 0.7}, {"UKR", "Ukraine", 10, 0.65},
        {"BLR", "Belarus", 10, 0.6},        {"SLO", "Slovenia", 8, 0.55},      {"FIN", "Finland", 2, 0.55},
        {"POL", "Poland", 9, 0.5},          {"SUI", "Switzerland", 4, 0.5},    {"SVK", "Slovakia", 7, 0.45},
        {"USA", "United States", 13, 0.45}, {"CAN", "Canada", 13, 0.45},       {"KAZ", "Kazakhstan", 10, 0.4},
        {"EST", "Estonia", 3, 0.35},        {"LAT", "Latvia", 11, 0.3},        {"BUL", "Bulgaria", 16, 0.3},
        {"JPN", "Japan", 14, 0.3},          {"CHN", "China", 15, 0.35},        {"LTU", "Lithuania", 12, 0.2},
        {"ROU", "Romania", 17, 0.2},        {"GBR", "Great Britain", 13, 0.1}, {"BEL", "Belgium", 5, 0.1},
    };
    return list;
}

const std::vector<Place_info>& places()
{
    // Each place pairs a name with a nation code that appears in nations(). The forty names are
    // unique, and Osrblie and Brezno-Osrblie are two separate places. Every name in the four level
    // lists below appears here with exactly the same spelling.
    static const std::vector<Place_info> list = {
        {"Östersund", "SWE"},
        {"Hochfilzen", "AUT"},
        {"Pokljuka", "SLO"},
        {"Oberhof", "GER"},
        {"Ruhpolding", "GER"},
        {"Antholz-Anterselva", "ITA"},
        {"Nové Město na Moravě", "CZE"},
        {"Holmenkollen", "NOR"},
        {"Chanty-Mansijsk", "RUS"},
        {"Kontiolahti", "FIN"},
        {"Le Grand-Bornand", "FRA"},
        {"Presque Isle", "USA"},
        {"Canmore", "CAN"},
        {"Soči", "RUS"},
        {"Whistler", "CAN"},
        {"Cesana San Sicario", "ITA"},
        {"Otepää", "EST"},
        {"Osrblie", "SVK"},
        {"Ridnaun", "ITA"},
        {"Obertilliach", "AUT"},
        {"Bansko", "BUL"},
        {"Martell", "ITA"},
        {"Minsk-Raubiči", "BLR"},
        {"Sjusjøen", "NOR"},
        {"Idre", "SWE"},
        {"Altenberg", "GER"},
        {"Beitostølen", "NOR"},
        {"Duszniki-Zdrój", "POL"},
        {"Lake Placid", "USA"},
        {"Les Saisies", "FRA"},
        {"Lillehammer", "NOR"},
        {"Nozawa Onsen", "JPN"},
        {"Soldier Hollow", "USA"},
        {"Lahti", "FIN"},
        {"Haute-Maurienne", "FRA"},
        {"Brezno-Osrblie", "SVK"},
        {"Lenzerheide", "SUI"},
        {"Cheile Grădiștei", "ROU"},
        {"Ignalina", "LTU"},
        {"Geilo", "NOR"},
    };
    return list;
}

const std::vector<std::string>& world_cup_places()
{
    // Sixteen names, each spelled as in places(). Many of them also appear in
    // championship_places(), so one venue can belong to more than one level.
    static const std::vector<std::string> list = {"Östersund",
                                                  "Hochfilzen",
                                                  "Pokljuka",
                                                  "Oberhof",
                                                  "Ruhpolding",
                                                  "Antholz-Anterselva",
                                                  "Nové Město na Moravě",
                                                  "Holmenkollen",
                                                  "Chanty-Mansijsk",
                                                  "Kontiolahti",
                                                  "Le Grand-Bornand",
                                                  "Presque Isle",
                                                  "Canmore",
                                                  "Soči",
                                                  "Whistler",
                                                  "Lahti"};
    return list;
}

const std::vector<std::string>& championship_places()
{
    // Nineteen names, each spelled as in places(). Some, such as Otepää and Minsk-Raubiči, are
    // also European cup places.
    static const std::vector<std::string> list = {"Antholz-Anterselva",
                                                  "Holmenkollen",
                                                  "Ruhpolding",
                                                  "Chanty-Mansijsk",
                                                  "Pokljuka",
                                                  "Östersund",
                                                  "Nové Město na Moravě",
                                                  "Kontiolahti",
                                                  "Hochfilzen",
                                                  "Oberhof",
                                                  "Lahti",
                                                  "Osrblie",
                                                  "Otepää",
                                                  "Presque Isle",
                                                  "Minsk-Raubiči",
                                                  "Duszniki-Zdrój",
                                                  "Brezno-Osrblie",
                                                  "Haute-Maurienne",
                                                  "Cheile Grădiștei"};
    return list;
}

const std::vector<std::string>& olympic_places()
{
    // Nine names, each spelled as in places(). Canmore, Whistler and Soči are also world cup
    // places; the other six appear only here.
    static const std::vector<std::string> list = {"Lake Placid",        "Canmore",      "Les Saisies",
                                                  "Lillehammer",        "Nozawa Onsen", "Soldier Hollow",
                                                  "Cesana San Sicario", "Whistler",     "Soči"};
    return list;
}

const std::vector<std::string>& european_cup_places()
{
    // Eighteen names, each spelled as in places(). Several, such as Osrblie, Otepää and Cheile
    // Grădiștei, also appear among the championship places.
    static const std::vector<std::string> list = {
        "Idre",        "Obertilliach",    "Ridnaun",  "Martell",          "Osrblie",        "Bansko",
        "Altenberg",   "Beitostølen",     "Sjusjøen", "Otepää",           "Minsk-Raubiči",  "Duszniki-Zdrój",
        "Lenzerheide", "Haute-Maurienne", "Ignalina", "Cheile Grădiștei", "Brezno-Osrblie", "Geilo"};
    return list;
}

const std::vector<std::string>& short_story_templates()
{
    // The only braced placeholders are {given}, {town}, {age} and {year}. Every template uses
    // {given}, {town} appears in three, {year} in three and {age} in one, so whatever fills them
    // needs values for just these four.
    static const std::vector<std::string> list = {
        "{given} grew up in {town} and fired a biathlon rifle for the first time at the age of {age}.",
        "A former cross-country skier, {given} turned to biathlon in {year}.",
        "{given} won a national youth title in {year} and has raced internationally ever since.",
        "Known for fast prone shooting, {given} trains in {town} with the national team.",
        "{given} came back in {year} after a season lost to injury.",
        "{given} combines biathlon with studies and spends the summers roller-skiing near {town}."};
    return list;
}

const std::vector<std::string>& professions()
{
    // Eight single values with no placeholders, unlike the story templates.
    static const std::vector<std::string> list = {"Soldier",  "Police officer", "Student", "Customs officer",
                                                  "Forester", "Firefighter",    "Teacher", "Carpenter"};
    return list;
}

const std::vector<std::string>& hobbies()
{
    // Ten values with no placeholders. Some are more than one word, such as "Mountain biking".
    static const std::vector<std::string> list = {
        "Fishing",         "Music",       "Hunting",  "Reading",        "Cooking",
        "Mountain biking", "Photography", "Football", "Playing guitar", "Sailing"};
    return list;
}

const std::vector<std::string>& ski_brands()
{
    // Five values, each one word with no placeholders.
    static const std::vector<std::string> list = {"Fischer", "Madshus", "Rossignol", "Atomic", "Salomon"};
    return list;
}

const std::vector<std::string>& rifle_brands()
{
    // Three values, one of which carries a diacritic, so it needs the same care with non-ASCII
    // text as the names do.
    static const std::vector<std::string> list = {"Anschütz", "Izhmash", "Walther"};
    return list;
}

} // namespace Generator
} // namespace Brenvik
