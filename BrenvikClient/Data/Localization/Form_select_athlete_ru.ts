<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_select_athlete</name>
    <message>
        <source>Select Athlete</source>
        <translation>Выбор спортсмена</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужчины</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женщины</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Substring To Search</source>
        <translation>Подстрока для поиска</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
