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
        <source>The package&apos;s SQL uses %1, which an update may not use.</source>
        <translation>SQL пакета использует %1, что недопустимо в обновлении.</translation>
    </message>
    <message>
        <source>The results database holds a table named %1, which an update may not leave: only a package that drops it can be installed.</source>
        <translation>В базе данных результатов есть таблица %1, которую обновление не может оставить: установить можно только пакет, который её удаляет.</translation>
    </message>
    <message>
        <source>The results database holds an index named %1, which an update may not leave: only a package that drops it can be installed.</source>
        <translation>В базе данных результатов есть индекс %1, который обновление не может оставить: установить можно только пакет, который его удаляет.</translation>
    </message>
    <message>
        <source>The results database holds a trigger named %1, which an update may not leave: only a package that drops it can be installed.</source>
        <translation>В базе данных результатов есть триггер %1, который обновление не может оставить: установить можно только пакет, который его удаляет.</translation>
    </message>
    <message>
        <source>The results database holds a view named %1, which an update may not leave: only a package that drops it can be installed.</source>
        <translation>В базе данных результатов есть представление %1, которое обновление не может оставить: установить можно только пакет, который его удаляет.</translation>
    </message>
    <message>
        <source>The package would remove the table %1, which the program reads.</source>
        <translation>Пакет удалил бы таблицу %1, которую читает программа.</translation>
    </message>
    <message>
        <source>The package would replace the table %1, which the program reads, by a view or another kind of table.</source>
        <translation>Пакет заменил бы таблицу %1, которую читает программа, представлением или таблицей другого вида.</translation>
    </message>
    <message>
        <source>The package would remove the column %2 of the table %1, which the program reads.</source>
        <translation>Пакет удалил бы столбец %2 таблицы %1, который читает программа.</translation>
    </message>
    <message>
        <source>The package would remove the database version from the table Master.</source>
        <translation>Пакет удалил бы версию базы данных из таблицы Master.</translation>
    </message>
    <message>
        <source>The package would set the database version to %1, which is no whole number from 0 to 9223372036854775807.</source>
        <translation>Пакет записал бы версию базы данных %1, которая не является целым числом от 0 до 9223372036854775807.</translation>
    </message>
    <message>
        <source>The package would make the database grow by more than %1 MB.</source>
        <translation>Пакет увеличил бы базу данных более чем на %1 МБ.</translation>
    </message>
    <message>
        <source>The package&apos;s SQL would need more than %1 MB of memory for its temporary data.</source>
        <translation>SQL пакета потребовалось бы более %1 МБ памяти для временных данных.</translation>
    </message>
    <message>
        <source>A statement, value or pattern of the package&apos;s SQL is longer than an update allows (%1).</source>
        <translation>Оператор, значение или шаблон в SQL пакета длиннее, чем допускает обновление (%1).</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The package&apos;s SQL failed (%1).</source>
        <translation>Ошибка в SQL пакета (%1).</translation>
    </message>
    <message>
        <source>The file %1 would grow larger than the program reads.</source>
        <translation>Файл %1 стал бы больше, чем может прочитать программа.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read or written (%2).</source>
        <translation>Не удаётся прочитать или записать файл %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 is malformed at line %2, column %3 (%4).</source>
        <translation>Файл %1 повреждён в строке %2, столбце %3 (%4).</translation>
    </message>
    <message>
        <source>The update list cannot be received or read (%1).</source>
        <translation>Не удаётся получить или прочитать список обновлений (%1).</translation>
    </message>
    <message>
        <source>The package cannot be installed (%1).</source>
        <translation>Не удаётся установить пакет (%1).</translation>
    </message>
    <message>
        <source>The database version %1 is no whole number from 0 to 9223372036854775807.</source>
        <translation>Версия базы данных %1 не является целым числом от 0 до 9223372036854775807.</translation>
    </message>
    <message>
        <source>The update failed (%1).</source>
        <translation>Обновление не выполнено (%1).</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>Обновление не выполнено.</translation>
    </message>
    <message>
        <source>The update list cannot be received (%1).</source>
        <translation>Не удаётся получить список обновлений (%1).</translation>
    </message>
    <message>
        <source>The package cannot be downloaded (%1).</source>
        <translation>Не удаётся загрузить пакет (%1).</translation>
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
