<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_race_analysis_chart</name>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Chart Type</source>
        <translation>Тип графика</translation>
    </message>
    <message>
        <source>Invert Y Axis</source>
        <translation>Перевернуть ось Y</translation>
    </message>
    <message>
        <source>Legend Position</source>
        <translation>Положение легенды</translation>
    </message>
    <message>
        <source>Clear Chart</source>
        <translation>Очистить график</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Сохранить график</translation>
    </message>
    <message>
        <source>Open Charts Folder</source>
        <translation>Открыть папку графиков</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Course Time</source>
        <translation>Ходовое время</translation>
    </message>
    <message>
        <source>Shooting Time</source>
        <translation>Время стрельбы</translation>
    </message>
    <message>
        <source>The chart could not be saved as &quot;%1&quot;.</source>
        <translation>Не удалось сохранить график в файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Brenvik</source>
        <translation>Бренвик</translation>
    </message>
    <message>
        <source>The chart has been saved successfully.
Do you want to open the charts folder?</source>
        <translation>График успешно сохранён.
Открыть папку графиков?</translation>
    </message>
</context>
</TS>
