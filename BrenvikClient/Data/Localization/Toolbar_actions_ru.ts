<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Loop %1</source>
        <translation>Круг %1</translation>
    </message>
    <message>
        <source>Select Athlete</source>
        <translation>Выбрать спортсмена</translation>
    </message>
    <message>
        <source>Select Nation</source>
        <translation>Выбрать страну</translation>
    </message>
    <message>
        <source>Select Event</source>
        <translation>Выбрать соревнование</translation>
    </message>
    <message>
        <source>Select Athletes To Compare</source>
        <translation>Выбрать спортсменов для сравнения</translation>
    </message>
    <message>
        <source>Athlete Details</source>
        <translation>Карточка спортсмена</translation>
    </message>
    <message>
        <source>Race Details</source>
        <translation>Результаты гонки</translation>
    </message>
    <message>
        <source>Race Analysis</source>
        <translation>Анализ гонки</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Export To Microsoft Excel</source>
        <translation>Экспорт в Microsoft Excel</translation>
    </message>
</context>
</TS>
