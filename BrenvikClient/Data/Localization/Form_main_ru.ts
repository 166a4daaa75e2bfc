<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_main</name>
    <message>
        <source>Brenvik</source>
        <translation>Бренвик</translation>
    </message>
    <message>
        <source>Athletes</source>
        <translation>Спортсмены</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Соревнования</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Гонки</translation>
    </message>
    <message>
        <source>Nations</source>
        <translation>Страны</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор сезона</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Закрыть все окна</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Make Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Choose what to browse on the toolbar: athletes, nations, events, races, a comparison of athletes or a season overview.

Back: %1 or %2
Forward: %3
Close All Windows: %4</source>
        <translation>Выберите на панели инструментов, что смотреть: спортсменов, страны, соревнования, гонки, сравнение спортсменов или обзор сезона.

Назад: %1 или %2
Вперёд: %3
Закрыть все окна: %4</translation>
    </message>
</context>
<context>
    <name>Slot_guard</name>
    <message>
        <source>Brenvik</source>
        <translation>Бренвик</translation>
    </message>
    <message>
        <source>Reading the results database took too long and was stopped after %1 seconds.</source>
        <translation>Чтение базы данных результатов заняло слишком много времени и было остановлено через %1 с.</translation>
    </message>
    <message>
        <source>Database error %1: %2</source>
        <translation>Ошибка базы данных %1: %2</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
</TS>
