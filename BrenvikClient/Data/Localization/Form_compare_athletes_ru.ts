<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_compare_athletes</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Legend&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Обозначения&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Race Rank</source>
        <translation>Место в гонке</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Стрельба</translation>
    </message>
    <message>
        <source>Speed Rank</source>
        <translation>Место по скорости</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;1st SELECTED&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;1-й ВЫБРАННЫЙ&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Athlete&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;Спортсмен&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>superior</source>
        <translation>лучше</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;2nd SELECTED&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;2-й ВЫБРАННЫЙ&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Races with superior rank</source>
        <translation>Гонки, в которых место выше</translation>
    </message>
    <message>
        <source>By Rank</source>
        <translation>По месту</translation>
    </message>
    <message>
        <source>Races with superior shooting results</source>
        <translation>Гонки, в которых стрельба точнее</translation>
    </message>
    <message>
        <source>By Shooting</source>
        <translation>По стрельбе</translation>
    </message>
    <message>
        <source>Races with superior speed</source>
        <translation>Гонки, в которых ход быстрее</translation>
    </message>
    <message>
        <source>By Speed</source>
        <translation>По скорости</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
</TS>
