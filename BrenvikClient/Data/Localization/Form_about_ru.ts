<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_about</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;Brenvik&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;Бренвик&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Biathlon results: races, analyses, season standings and comparisons of athletes.</source>
        <translation>Результаты биатлона: гонки, анализ, зачёты сезона и сравнение спортсменов.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Version&lt;/b&gt;</source>
        <translation>&lt;b&gt;Версия&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;DB Version&lt;/b&gt;</source>
        <translation>&lt;b&gt;Версия БД&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Flag images: famfamfam.com&lt;br&gt;Built with Qt, Qwt, Boost and SQLite.</source>
        <translation>Изображения флагов: famfamfam.com&lt;br&gt;Сделано на Qt, Qwt, Boost и SQLite.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
