<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_select_overview</name>
    <message>
        <source>Select Overview</source>
        <translation>Выбор обзора</translation>
    </message>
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
        <source>World Cup</source>
        <translation>Кубок мира</translation>
    </message>
    <message>
        <source>European Cup</source>
        <translation>Кубок Европы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
