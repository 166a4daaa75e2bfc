<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_widget_race_filter</name>
    <message>
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>Взрослые</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Юниоры</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Юноши</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Olympic Games</source>
        <translation>Олимпийские игры</translation>
    </message>
    <message>
        <source>World Championship</source>
        <translation>Чемпионат мира</translation>
    </message>
    <message>
        <source>World Cup</source>
        <translation>Кубок мира</translation>
    </message>
    <message>
        <source>European Championship</source>
        <translation>Чемпионат Европы</translation>
    </message>
    <message>
        <source>European Cup</source>
        <translation>Кубок Европы</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Дисциплина</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Индивидуальная гонка</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Спринт</translation>
    </message>
    <message>
        <source>Pursuit</source>
        <translation>Гонка преследования</translation>
    </message>
    <message>
        <source>Mass Start</source>
        <translation>Масс-старт</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Эстафета</translation>
    </message>
    <message>
        <source>Mixed Relay</source>
        <translation>Смешанная эстафета</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Мужчины</translation>
    </message>
    <message>
        <source>Women</source>
        <translation>Женщины</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Смешанные</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место проведения</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
</TS>
