<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form_update</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Receiving update list...</source>
        <translation>Получение списка обновлений...</translation>
    </message>
    <message>
        <source>Downloading and installing updates...</source>
        <translation>Загрузка и установка обновлений...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Your database is up to date</source>
        <translation>База данных не нуждается в обновлении</translation>
    </message>
    <message numerus="yes">
        <source>%n updates found.</source>
        <translation>
            <numerusform>Найдено %n обновление.</numerusform>
            <numerusform>Найдено %n обновления.</numerusform>
            <numerusform>Найдено %n обновлений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %2 Kb</source>
        <translation>Общий размер: %2 Кб</translation>
    </message>
    <message>
        <source>Brenvik</source>
        <translation>Бренвик</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The installation was cancelled.</source>
        <translation>Установка отменена.</translation>
    </message>
    <message>
        <source>The installation took too long and was stopped.</source>
        <translation>Установка длилась слишком долго и была остановлена.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
