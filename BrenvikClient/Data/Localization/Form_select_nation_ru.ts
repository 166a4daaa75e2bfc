<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_select_nation</name>
    <message>
        <source>Select Nation</source>
        <translation>Выбор страны</translation>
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
