<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message>
        <source>Brenvik</source>
        <translation>Бренвик</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Не удалось выполнить экспорт.</translation>
    </message>
    <message>
        <source>The spreadsheet application could not be created.</source>
        <translation>Не удалось запустить программу для работы с таблицами.</translation>
    </message>
    <message>
        <source>DSQ</source>
        <translation>DSQ</translation>
    </message>
    <message>
        <source>LAP</source>
        <translation>LAP</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Л</translation>
    </message>
    <message>
        <source>S</source>
        <translation>С</translation>
    </message>
    <message>
        <source>T</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Bib</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Дисциплина</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Дистанция</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Соревнование</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Given Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Family Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место проведения</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Team Nation</source>
        <translation>Страна команды</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Time Gap</source>
        <translation>Отставание</translation>
    </message>
    <message>
        <source>Start Time Gap</source>
        <translation>Отставание на старте</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Г</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>ВО</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>М%1</translation>
    </message>
    <message>
        <source>P, %</source>
        <translation>Л, %</translation>
    </message>
    <message>
        <source>S, %</source>
        <translation>С, %</translation>
    </message>
    <message>
        <source>T, %</source>
        <translation>В, %</translation>
    </message>
    <message>
        <source>Cm Time</source>
        <translation>Общ. время</translation>
    </message>
    <message>
        <source>Cumulative Time</source>
        <translation>Общее время</translation>
    </message>
    <message>
        <source>Lp Time</source>
        <translation>Вр. круга</translation>
    </message>
    <message>
        <source>Loop Time</source>
        <translation>Время круга</translation>
    </message>
    <message>
        <source>Cs Time</source>
        <translation>Ход. время</translation>
    </message>
    <message>
        <source>Course Time</source>
        <translation>Ходовое время</translation>
    </message>
    <message>
        <source>Rg Time</source>
        <translation>Вр. рубежа</translation>
    </message>
    <message>
        <source>Range Time</source>
        <translation>Время на рубеже</translation>
    </message>
    <message>
        <source>Sh Time</source>
        <translation>Вр. стрельбы</translation>
    </message>
    <message>
        <source>Shooting Time</source>
        <translation>Время стрельбы</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Гонки</translation>
    </message>
    <message>
        <source>St</source>
        <translation>Ст.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Show On Chart</source>
        <translation>Показать на графике</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Гонка</translation>
    </message>
    <message>
        <source>Total Races</source>
        <translation>Всего гонок</translation>
    </message>
    <message>
        <source>Races Within Points Area</source>
        <translation>Гонки в очках</translation>
    </message>
    <message>
        <source>1st Place Races</source>
        <translation>Гонки на 1-м месте</translation>
    </message>
    <message>
        <source>2nd Place Races</source>
        <translation>Гонки на 2-м месте</translation>
    </message>
    <message>
        <source>3rd Place Races</source>
        <translation>Гонки на 3-м месте</translation>
    </message>
    <message>
        <source>Races Among %1</source>
        <translation>Гонки в топ-%1</translation>
    </message>
    <message>
        <source>Prone Shooting Percentage</source>
        <translation>Процент попаданий лёжа</translation>
    </message>
    <message>
        <source>Standing Shooting Percentage</source>
        <translation>Процент попаданий стоя</translation>
    </message>
    <message>
        <source>Total Shooting Percentage</source>
        <translation>Процент попаданий в целом</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Стрельба</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Эстафета</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Отставание</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Non-Team</source>
        <translation>Личные</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Командные</translation>
    </message>
    <message>
        <source>Prone Shooting</source>
        <translation>Стрельба лёжа</translation>
    </message>
    <message>
        <source>Standing Shooting</source>
        <translation>Стрельба стоя</translation>
    </message>
    <message>
        <source>Total Shooting</source>
        <translation>Стрельба в целом</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Выстрелов</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Попаданий</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Промахов</translation>
    </message>
    <message>
        <source>At The Stage</source>
        <translation>На этапе</translation>
    </message>
    <message>
        <source>Race Rank</source>
        <translation>Место в гонке</translation>
    </message>
    <message>
        <source>Speed Rank</source>
        <translation>Место по скорости</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
</context>
<context>
    <name>Desktop_publisher</name>
    <message>
        <source>No application is available to open it.</source>
        <translation>Нет программы, которая может её открыть.</translation>
    </message>
    <message>
        <source>No folder for the workbook could be made in &quot;%1&quot;: %2</source>
        <translation>Не удалось создать папку для книги в &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The workbook was saved as &quot;%1&quot; but could not be opened: %2</source>
        <translation>Книга сохранена в файл &quot;%1&quot;, но открыть её не удалось: %2</translation>
    </message>
</context>
</TS>
