<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_select_athlete_compare</name>
    <message>
        <source>Select Athletes To Compare</source>
        <translation>Выбор спортсменов для сравнения</translation>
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
        <source>Specify Date Range</source>
        <translation>Только за период</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Participants List</source>
        <translation>Участники гонок</translation>
    </message>
    <message>
        <source>All selected</source>
        <translation>Все выбранные</translation>
    </message>
    <message>
        <source>At least one selected</source>
        <translation>Хотя бы один</translation>
    </message>
    <message>
        <source>Add To Compare</source>
        <translation>Добавить к сравнению</translation>
    </message>
    <message>
        <source>Remove From Compare</source>
        <translation>Убрать из сравнения</translation>
    </message>
</context>
</TS>
