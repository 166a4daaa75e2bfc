<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Nation_name</name>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Россия</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрия</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чехия</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Беларусь</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словения</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финляндия</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцария</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словакия</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>США</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Эстония</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвия</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгария</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Литва</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румыния</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Бельгия</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хорватия</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Дания</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греция</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Сербия</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Венгрия</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Корея</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Молдова</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголия</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Босния и Герцеговина</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Северная Македония</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ирландия</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузия</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Армения</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Андорра</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Исландия</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чили</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Новая Зеландия</translation>
    </message>
</context>
<context>
    <name>Team_name</name>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Norway 2</source>
        <translation>Норвегия 2</translation>
    </message>
    <message>
        <source>Norway 3</source>
        <translation>Норвегия 3</translation>
    </message>
    <message>
        <source>Norway 4</source>
        <translation>Норвегия 4</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Germany 2</source>
        <translation>Германия 2</translation>
    </message>
    <message>
        <source>Germany 3</source>
        <translation>Германия 3</translation>
    </message>
    <message>
        <source>Germany 4</source>
        <translation>Германия 4</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Россия</translation>
    </message>
    <message>
        <source>Russia 2</source>
        <translation>Россия 2</translation>
    </message>
    <message>
        <source>Russia 3</source>
        <translation>Россия 3</translation>
    </message>
    <message>
        <source>Russia 4</source>
        <translation>Россия 4</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>France 2</source>
        <translation>Франция 2</translation>
    </message>
    <message>
        <source>France 3</source>
        <translation>Франция 3</translation>
    </message>
    <message>
        <source>France 4</source>
        <translation>Франция 4</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Sweden 2</source>
        <translation>Швеция 2</translation>
    </message>
    <message>
        <source>Sweden 3</source>
        <translation>Швеция 3</translation>
    </message>
    <message>
        <source>Sweden 4</source>
        <translation>Швеция 4</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрия</translation>
    </message>
    <message>
        <source>Austria 2</source>
        <translation>Австрия 2</translation>
    </message>
    <message>
        <source>Austria 3</source>
        <translation>Австрия 3</translation>
    </message>
    <message>
        <source>Austria 4</source>
        <translation>Австрия 4</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Italy 2</source>
        <translation>Италия 2</translation>
    </message>
    <message>
        <source>Italy 3</source>
        <translation>Италия 3</translation>
    </message>
    <message>
        <source>Italy 4</source>
        <translation>Италия 4</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чехия</translation>
    </message>
    <message>
        <source>Czech Republic 2</source>
        <translation>Чехия 2</translation>
    </message>
    <message>
        <source>Czech Republic 3</source>
        <translation>Чехия 3</translation>
    </message>
    <message>
        <source>Czech Republic 4</source>
        <translation>Чехия 4</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>Ukraine 2</source>
        <translation>Украина 2</translation>
    </message>
    <message>
        <source>Ukraine 3</source>
        <translation>Украина 3</translation>
    </message>
    <message>
        <source>Ukraine 4</source>
        <translation>Украина 4</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Беларусь</translation>
    </message>
    <message>
        <source>Belarus 2</source>
        <translation>Беларусь 2</translation>
    </message>
    <message>
        <source>Belarus 3</source>
        <translation>Беларусь 3</translation>
    </message>
    <message>
        <source>Belarus 4</source>
        <translation>Беларусь 4</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словения</translation>
    </message>
    <message>
        <source>Slovenia 2</source>
        <translation>Словения 2</translation>
    </message>
    <message>
        <source>Slovenia 3</source>
        <translation>Словения 3</translation>
    </message>
    <message>
        <source>Slovenia 4</source>
        <translation>Словения 4</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финляндия</translation>
    </message>
    <message>
        <source>Finland 2</source>
        <translation>Финляндия 2</translation>
    </message>
    <message>
        <source>Finland 3</source>
        <translation>Финляндия 3</translation>
    </message>
    <message>
        <source>Finland 4</source>
        <translation>Финляндия 4</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Poland 2</source>
        <translation>Польша 2</translation>
    </message>
    <message>
        <source>Poland 3</source>
        <translation>Польша 3</translation>
    </message>
    <message>
        <source>Poland 4</source>
        <translation>Польша 4</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцария</translation>
    </message>
    <message>
        <source>Switzerland 2</source>
        <translation>Швейцария 2</translation>
    </message>
    <message>
        <source>Switzerland 3</source>
        <translation>Швейцария 3</translation>
    </message>
    <message>
        <source>Switzerland 4</source>
        <translation>Швейцария 4</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словакия</translation>
    </message>
    <message>
        <source>Slovakia 2</source>
        <translation>Словакия 2</translation>
    </message>
    <message>
        <source>Slovakia 3</source>
        <translation>Словакия 3</translation>
    </message>
    <message>
        <source>Slovakia 4</source>
        <translation>Словакия 4</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>США</translation>
    </message>
    <message>
        <source>United States 2</source>
        <translation>США 2</translation>
    </message>
    <message>
        <source>United States 3</source>
        <translation>США 3</translation>
    </message>
    <message>
        <source>United States 4</source>
        <translation>США 4</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Canada 2</source>
        <translation>Канада 2</translation>
    </message>
    <message>
        <source>Canada 3</source>
        <translation>Канада 3</translation>
    </message>
    <message>
        <source>Canada 4</source>
        <translation>Канада 4</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Kazakhstan 2</source>
        <translation>Казахстан 2</translation>
    </message>
    <message>
        <source>Kazakhstan 3</source>
        <translation>Казахстан 3</translation>
    </message>
    <message>
        <source>Kazakhstan 4</source>
        <translation>Казахстан 4</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Эстония</translation>
    </message>
    <message>
        <source>Estonia 2</source>
        <translation>Эстония 2</translation>
    </message>
    <message>
        <source>Estonia 3</source>
        <translation>Эстония 3</translation>
    </message>
    <message>
        <source>Estonia 4</source>
        <translation>Эстония 4</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвия</translation>
    </message>
    <message>
        <source>Latvia 2</source>
        <translation>Латвия 2</translation>
    </message>
    <message>
        <source>Latvia 3</source>
        <translation>Латвия 3</translation>
    </message>
    <message>
        <source>Latvia 4</source>
        <translation>Латвия 4</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгария</translation>
    </message>
    <message>
        <source>Bulgaria 2</source>
        <translation>Болгария 2</translation>
    </message>
    <message>
        <source>Bulgaria 3</source>
        <translation>Болгария 3</translation>
    </message>
    <message>
        <source>Bulgaria 4</source>
        <translation>Болгария 4</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Japan 2</source>
        <translation>Япония 2</translation>
    </message>
    <message>
        <source>Japan 3</source>
        <translation>Япония 3</translation>
    </message>
    <message>
        <source>Japan 4</source>
        <translation>Япония 4</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>China 2</source>
        <translation>Китай 2</translation>
    </message>
    <message>
        <source>China 3</source>
        <translation>Китай 3</translation>
    </message>
    <message>
        <source>China 4</source>
        <translation>Китай 4</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Литва</translation>
    </message>
    <message>
        <source>Lithuania 2</source>
        <translation>Литва 2</translation>
    </message>
    <message>
        <source>Lithuania 3</source>
        <translation>Литва 3</translation>
    </message>
    <message>
        <source>Lithuania 4</source>
        <translation>Литва 4</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румыния</translation>
    </message>
    <message>
        <source>Romania 2</source>
        <translation>Румыния 2</translation>
    </message>
    <message>
        <source>Romania 3</source>
        <translation>Румыния 3</translation>
    </message>
    <message>
        <source>Romania 4</source>
        <translation>Румыния 4</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>Great Britain 2</source>
        <translation>Великобритания 2</translation>
    </message>
    <message>
        <source>Great Britain 3</source>
        <translation>Великобритания 3</translation>
    </message>
    <message>
        <source>Great Britain 4</source>
        <translation>Великобритания 4</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Бельгия</translation>
    </message>
    <message>
        <source>Belgium 2</source>
        <translation>Бельгия 2</translation>
    </message>
    <message>
        <source>Belgium 3</source>
        <translation>Бельгия 3</translation>
    </message>
    <message>
        <source>Belgium 4</source>
        <translation>Бельгия 4</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хорватия</translation>
    </message>
    <message>
        <source>Croatia 2</source>
        <translation>Хорватия 2</translation>
    </message>
    <message>
        <source>Croatia 3</source>
        <translation>Хорватия 3</translation>
    </message>
    <message>
        <source>Croatia 4</source>
        <translation>Хорватия 4</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Дания</translation>
    </message>
    <message>
        <source>Denmark 2</source>
        <translation>Дания 2</translation>
    </message>
    <message>
        <source>Denmark 3</source>
        <translation>Дания 3</translation>
    </message>
    <message>
        <source>Denmark 4</source>
        <translation>Дания 4</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message>
        <source>Netherlands 2</source>
        <translation>Нидерланды 2</translation>
    </message>
    <message>
        <source>Netherlands 3</source>
        <translation>Нидерланды 3</translation>
    </message>
    <message>
        <source>Netherlands 4</source>
        <translation>Нидерланды 4</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греция</translation>
    </message>
    <message>
        <source>Greece 2</source>
        <translation>Греция 2</translation>
    </message>
    <message>
        <source>Greece 3</source>
        <translation>Греция 3</translation>
    </message>
    <message>
        <source>Greece 4</source>
        <translation>Греция 4</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Spain 2</source>
        <translation>Испания 2</translation>
    </message>
    <message>
        <source>Spain 3</source>
        <translation>Испания 3</translation>
    </message>
    <message>
        <source>Spain 4</source>
        <translation>Испания 4</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Сербия</translation>
    </message>
    <message>
        <source>Serbia 2</source>
        <translation>Сербия 2</translation>
    </message>
    <message>
        <source>Serbia 3</source>
        <translation>Сербия 3</translation>
    </message>
    <message>
        <source>Serbia 4</source>
        <translation>Сербия 4</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Венгрия</translation>
    </message>
    <message>
        <source>Hungary 2</source>
        <translation>Венгрия 2</translation>
    </message>
    <message>
        <source>Hungary 3</source>
        <translation>Венгрия 3</translation>
    </message>
    <message>
        <source>Hungary 4</source>
        <translation>Венгрия 4</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Корея</translation>
    </message>
    <message>
        <source>Korea 2</source>
        <translation>Корея 2</translation>
    </message>
    <message>
        <source>Korea 3</source>
        <translation>Корея 3</translation>
    </message>
    <message>
        <source>Korea 4</source>
        <translation>Корея 4</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Молдова</translation>
    </message>
    <message>
        <source>Moldova 2</source>
        <translation>Молдова 2</translation>
    </message>
    <message>
        <source>Moldova 3</source>
        <translation>Молдова 3</translation>
    </message>
    <message>
        <source>Moldova 4</source>
        <translation>Молдова 4</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголия</translation>
    </message>
    <message>
        <source>Mongolia 2</source>
        <translation>Монголия 2</translation>
    </message>
    <message>
        <source>Mongolia 3</source>
        <translation>Монголия 3</translation>
    </message>
    <message>
        <source>Mongolia 4</source>
        <translation>Монголия 4</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Australia 2</source>
        <translation>Австралия 2</translation>
    </message>
    <message>
        <source>Australia 3</source>
        <translation>Австралия 3</translation>
    </message>
    <message>
        <source>Australia 4</source>
        <translation>Австралия 4</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>Argentina 2</source>
        <translation>Аргентина 2</translation>
    </message>
    <message>
        <source>Argentina 3</source>
        <translation>Аргентина 3</translation>
    </message>
    <message>
        <source>Argentina 4</source>
        <translation>Аргентина 4</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Босния и Герцеговина</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina 2</source>
        <translation>Босния и Герцеговина 2</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina 3</source>
        <translation>Босния и Герцеговина 3</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina 4</source>
        <translation>Босния и Герцеговина 4</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Северная Македония</translation>
    </message>
    <message>
        <source>North Macedonia 2</source>
        <translation>Северная Македония 2</translation>
    </message>
    <message>
        <source>North Macedonia 3</source>
        <translation>Северная Македония 3</translation>
    </message>
    <message>
        <source>North Macedonia 4</source>
        <translation>Северная Македония 4</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ирландия</translation>
    </message>
    <message>
        <source>Ireland 2</source>
        <translation>Ирландия 2</translation>
    </message>
    <message>
        <source>Ireland 3</source>
        <translation>Ирландия 3</translation>
    </message>
    <message>
        <source>Ireland 4</source>
        <translation>Ирландия 4</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузия</translation>
    </message>
    <message>
        <source>Georgia 2</source>
        <translation>Грузия 2</translation>
    </message>
    <message>
        <source>Georgia 3</source>
        <translation>Грузия 3</translation>
    </message>
    <message>
        <source>Georgia 4</source>
        <translation>Грузия 4</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Армения</translation>
    </message>
    <message>
        <source>Armenia 2</source>
        <translation>Армения 2</translation>
    </message>
    <message>
        <source>Armenia 3</source>
        <translation>Армения 3</translation>
    </message>
    <message>
        <source>Armenia 4</source>
        <translation>Армения 4</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Андорра</translation>
    </message>
    <message>
        <source>Andorra 2</source>
        <translation>Андорра 2</translation>
    </message>
    <message>
        <source>Andorra 3</source>
        <translation>Андорра 3</translation>
    </message>
    <message>
        <source>Andorra 4</source>
        <translation>Андорра 4</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Исландия</translation>
    </message>
    <message>
        <source>Iceland 2</source>
        <translation>Исландия 2</translation>
    </message>
    <message>
        <source>Iceland 3</source>
        <translation>Исландия 3</translation>
    </message>
    <message>
        <source>Iceland 4</source>
        <translation>Исландия 4</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message>
        <source>Turkey 2</source>
        <translation>Турция 2</translation>
    </message>
    <message>
        <source>Turkey 3</source>
        <translation>Турция 3</translation>
    </message>
    <message>
        <source>Turkey 4</source>
        <translation>Турция 4</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>Brazil 2</source>
        <translation>Бразилия 2</translation>
    </message>
    <message>
        <source>Brazil 3</source>
        <translation>Бразилия 3</translation>
    </message>
    <message>
        <source>Brazil 4</source>
        <translation>Бразилия 4</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чили</translation>
    </message>
    <message>
        <source>Chile 2</source>
        <translation>Чили 2</translation>
    </message>
    <message>
        <source>Chile 3</source>
        <translation>Чили 3</translation>
    </message>
    <message>
        <source>Chile 4</source>
        <translation>Чили 4</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Новая Зеландия</translation>
    </message>
    <message>
        <source>New Zealand 2</source>
        <translation>Новая Зеландия 2</translation>
    </message>
    <message>
        <source>New Zealand 3</source>
        <translation>Новая Зеландия 3</translation>
    </message>
    <message>
        <source>New Zealand 4</source>
        <translation>Новая Зеландия 4</translation>
    </message>
</context>
<context>
    <name>Event_name</name>
    <message>
        <source>World Cup Östersund</source>
        <translation>Кубок мира Эстерсунд</translation>
    </message>
    <message>
        <source>World Cup Hochfilzen</source>
        <translation>Кубок мира Хохфильцен</translation>
    </message>
    <message>
        <source>World Cup Pokljuka</source>
        <translation>Кубок мира Поклюка</translation>
    </message>
    <message>
        <source>World Cup Oberhof</source>
        <translation>Кубок мира Оберхоф</translation>
    </message>
    <message>
        <source>World Cup Ruhpolding</source>
        <translation>Кубок мира Рупольдинг</translation>
    </message>
    <message>
        <source>World Cup Antholz-Anterselva</source>
        <translation>Кубок мира Антхольц-Антерсельва</translation>
    </message>
    <message>
        <source>World Cup Nové Město na Moravě</source>
        <translation>Кубок мира Нове-Место-на-Мораве</translation>
    </message>
    <message>
        <source>World Cup Holmenkollen</source>
        <translation>Кубок мира Хольменколлен</translation>
    </message>
    <message>
        <source>World Cup Chanty-Mansijsk</source>
        <translation>Кубок мира Ханты-Мансийск</translation>
    </message>
    <message>
        <source>World Cup Kontiolahti</source>
        <translation>Кубок мира Контиолахти</translation>
    </message>
    <message>
        <source>World Cup Le Grand-Bornand</source>
        <translation>Кубок мира Ле-Гран-Борнан</translation>
    </message>
    <message>
        <source>World Cup Presque Isle</source>
        <translation>Кубок мира Преск-Айл</translation>
    </message>
    <message>
        <source>World Cup Canmore</source>
        <translation>Кубок мира Кэнмор</translation>
    </message>
    <message>
        <source>World Cup Soči</source>
        <translation>Кубок мира Сочи</translation>
    </message>
    <message>
        <source>World Cup Whistler</source>
        <translation>Кубок мира Уистлер</translation>
    </message>
    <message>
        <source>World Cup Cesana San Sicario</source>
        <translation>Кубок мира Чезана-Сан-Сикарио</translation>
    </message>
    <message>
        <source>World Cup Otepää</source>
        <translation>Кубок мира Отепя</translation>
    </message>
    <message>
        <source>World Cup Osrblie</source>
        <translation>Кубок мира Осрблье</translation>
    </message>
    <message>
        <source>World Cup Ridnaun</source>
        <translation>Кубок мира Риднаун</translation>
    </message>
    <message>
        <source>World Cup Obertilliach</source>
        <translation>Кубок мира Обертиллиах</translation>
    </message>
    <message>
        <source>World Cup Bansko</source>
        <translation>Кубок мира Банско</translation>
    </message>
    <message>
        <source>World Cup Martell</source>
        <translation>Кубок мира Мартелл</translation>
    </message>
    <message>
        <source>World Cup Minsk-Raubiči</source>
        <translation>Кубок мира Минск-Раубичи</translation>
    </message>
    <message>
        <source>World Cup Sjusjøen</source>
        <translation>Кубок мира Сюсьоэн</translation>
    </message>
    <message>
        <source>World Cup Idre</source>
        <translation>Кубок мира Идре</translation>
    </message>
    <message>
        <source>World Cup Altenberg</source>
        <translation>Кубок мира Альтенберг</translation>
    </message>
    <message>
        <source>World Cup Beitostølen</source>
        <translation>Кубок мира Бейтостолен</translation>
    </message>
    <message>
        <source>World Cup Duszniki-Zdrój</source>
        <translation>Кубок мира Душники-Здруй</translation>
    </message>
    <message>
        <source>World Cup Lake Placid</source>
        <translation>Кубок мира Лейк-Плэсид</translation>
    </message>
    <message>
        <source>World Cup Les Saisies</source>
        <translation>Кубок мира Ле-Сези</translation>
    </message>
    <message>
        <source>World Cup Lillehammer</source>
        <translation>Кубок мира Лиллехаммер</translation>
    </message>
    <message>
        <source>World Cup Nozawa Onsen</source>
        <translation>Кубок мира Нодзава-Онсэн</translation>
    </message>
    <message>
        <source>World Cup Soldier Hollow</source>
        <translation>Кубок мира Солджер-Холлоу</translation>
    </message>
    <message>
        <source>World Cup Lahti</source>
        <translation>Кубок мира Лахти</translation>
    </message>
    <message>
        <source>World Cup Haute-Maurienne</source>
        <translation>Кубок мира О-Морьен</translation>
    </message>
    <message>
        <source>World Cup Brezno-Osrblie</source>
        <translation>Кубок мира Брезно-Осрблье</translation>
    </message>
    <message>
        <source>World Cup Lenzerheide</source>
        <translation>Кубок мира Ленцерхайде</translation>
    </message>
    <message>
        <source>World Cup Cheile Grădiștei</source>
        <translation>Кубок мира Кейле-Грэдиштей</translation>
    </message>
    <message>
        <source>World Cup Ignalina</source>
        <translation>Кубок мира Игналина</translation>
    </message>
    <message>
        <source>World Cup Geilo</source>
        <translation>Кубок мира Гейло</translation>
    </message>
    <message>
        <source>European Cup Östersund</source>
        <translation>Кубок Европы Эстерсунд</translation>
    </message>
    <message>
        <source>European Cup Hochfilzen</source>
        <translation>Кубок Европы Хохфильцен</translation>
    </message>
    <message>
        <source>European Cup Pokljuka</source>
        <translation>Кубок Европы Поклюка</translation>
    </message>
    <message>
        <source>European Cup Oberhof</source>
        <translation>Кубок Европы Оберхоф</translation>
    </message>
    <message>
        <source>European Cup Ruhpolding</source>
        <translation>Кубок Европы Рупольдинг</translation>
    </message>
    <message>
        <source>European Cup Antholz-Anterselva</source>
        <translation>Кубок Европы Антхольц-Антерсельва</translation>
    </message>
    <message>
        <source>European Cup Nové Město na Moravě</source>
        <translation>Кубок Европы Нове-Место-на-Мораве</translation>
    </message>
    <message>
        <source>European Cup Holmenkollen</source>
        <translation>Кубок Европы Хольменколлен</translation>
    </message>
    <message>
        <source>European Cup Chanty-Mansijsk</source>
        <translation>Кубок Европы Ханты-Мансийск</translation>
    </message>
    <message>
        <source>European Cup Kontiolahti</source>
        <translation>Кубок Европы Контиолахти</translation>
    </message>
    <message>
        <source>European Cup Le Grand-Bornand</source>
        <translation>Кубок Европы Ле-Гран-Борнан</translation>
    </message>
    <message>
        <source>European Cup Presque Isle</source>
        <translation>Кубок Европы Преск-Айл</translation>
    </message>
    <message>
        <source>European Cup Canmore</source>
        <translation>Кубок Европы Кэнмор</translation>
    </message>
    <message>
        <source>European Cup Soči</source>
        <translation>Кубок Европы Сочи</translation>
    </message>
    <message>
        <source>European Cup Whistler</source>
        <translation>Кубок Европы Уистлер</translation>
    </message>
    <message>
        <source>European Cup Cesana San Sicario</source>
        <translation>Кубок Европы Чезана-Сан-Сикарио</translation>
    </message>
    <message>
        <source>European Cup Otepää</source>
        <translation>Кубок Европы Отепя</translation>
    </message>
    <message>
        <source>European Cup Osrblie</source>
        <translation>Кубок Европы Осрблье</translation>
    </message>
    <message>
        <source>European Cup Ridnaun</source>
        <translation>Кубок Европы Риднаун</translation>
    </message>
    <message>
        <source>European Cup Obertilliach</source>
        <translation>Кубок Европы Обертиллиах</translation>
    </message>
    <message>
        <source>European Cup Bansko</source>
        <translation>Кубок Европы Банско</translation>
    </message>
    <message>
        <source>European Cup Martell</source>
        <translation>Кубок Европы Мартелл</translation>
    </message>
    <message>
        <source>European Cup Minsk-Raubiči</source>
        <translation>Кубок Европы Минск-Раубичи</translation>
    </message>
    <message>
        <source>European Cup Sjusjøen</source>
        <translation>Кубок Европы Сюсьоэн</translation>
    </message>
    <message>
        <source>European Cup Idre</source>
        <translation>Кубок Европы Идре</translation>
    </message>
    <message>
        <source>European Cup Altenberg</source>
        <translation>Кубок Европы Альтенберг</translation>
    </message>
    <message>
        <source>European Cup Beitostølen</source>
        <translation>Кубок Европы Бейтостолен</translation>
    </message>
    <message>
        <source>European Cup Duszniki-Zdrój</source>
        <translation>Кубок Европы Душники-Здруй</translation>
    </message>
    <message>
        <source>European Cup Lake Placid</source>
        <translation>Кубок Европы Лейк-Плэсид</translation>
    </message>
    <message>
        <source>European Cup Les Saisies</source>
        <translation>Кубок Европы Ле-Сези</translation>
    </message>
    <message>
        <source>European Cup Lillehammer</source>
        <translation>Кубок Европы Лиллехаммер</translation>
    </message>
    <message>
        <source>European Cup Nozawa Onsen</source>
        <translation>Кубок Европы Нодзава-Онсэн</translation>
    </message>
    <message>
        <source>European Cup Soldier Hollow</source>
        <translation>Кубок Европы Солджер-Холлоу</translation>
    </message>
    <message>
        <source>European Cup Lahti</source>
        <translation>Кубок Европы Лахти</translation>
    </message>
    <message>
        <source>European Cup Haute-Maurienne</source>
        <translation>Кубок Европы О-Морьен</translation>
    </message>
    <message>
        <source>European Cup Brezno-Osrblie</source>
        <translation>Кубок Европы Брезно-Осрблье</translation>
    </message>
    <message>
        <source>European Cup Lenzerheide</source>
        <translation>Кубок Европы Ленцерхайде</translation>
    </message>
    <message>
        <source>European Cup Cheile Grădiștei</source>
        <translation>Кубок Европы Кейле-Грэдиштей</translation>
    </message>
    <message>
        <source>European Cup Ignalina</source>
        <translation>Кубок Европы Игналина</translation>
    </message>
    <message>
        <source>European Cup Geilo</source>
        <translation>Кубок Европы Гейло</translation>
    </message>
    <message>
        <source>Olympic Winter Games Östersund</source>
        <translation>Зимние Олимпийские игры Эстерсунд</translation>
    </message>
    <message>
        <source>Olympic Winter Games Hochfilzen</source>
        <translation>Зимние Олимпийские игры Хохфильцен</translation>
    </message>
    <message>
        <source>Olympic Winter Games Pokljuka</source>
        <translation>Зимние Олимпийские игры Поклюка</translation>
    </message>
    <message>
        <source>Olympic Winter Games Oberhof</source>
        <translation>Зимние Олимпийские игры Оберхоф</translation>
    </message>
    <message>
        <source>Olympic Winter Games Ruhpolding</source>
        <translation>Зимние Олимпийские игры Рупольдинг</translation>
    </message>
    <message>
        <source>Olympic Winter Games Antholz-Anterselva</source>
        <translation>Зимние Олимпийские игры Антхольц-Антерсельва</translation>
    </message>
    <message>
        <source>Olympic Winter Games Nové Město na Moravě</source>
        <translation>Зимние Олимпийские игры Нове-Место-на-Мораве</translation>
    </message>
    <message>
        <source>Olympic Winter Games Holmenkollen</source>
        <translation>Зимние Олимпийские игры Хольменколлен</translation>
    </message>
    <message>
        <source>Olympic Winter Games Chanty-Mansijsk</source>
        <translation>Зимние Олимпийские игры Ханты-Мансийск</translation>
    </message>
    <message>
        <source>Olympic Winter Games Kontiolahti</source>
        <translation>Зимние Олимпийские игры Контиолахти</translation>
    </message>
    <message>
        <source>Olympic Winter Games Le Grand-Bornand</source>
        <translation>Зимние Олимпийские игры Ле-Гран-Борнан</translation>
    </message>
    <message>
        <source>Olympic Winter Games Presque Isle</source>
        <translation>Зимние Олимпийские игры Преск-Айл</translation>
    </message>
    <message>
        <source>Olympic Winter Games Canmore</source>
        <translation>Зимние Олимпийские игры Кэнмор</translation>
    </message>
    <message>
        <source>Olympic Winter Games Soči</source>
        <translation>Зимние Олимпийские игры Сочи</translation>
    </message>
    <message>
        <source>Olympic Winter Games Whistler</source>
        <translation>Зимние Олимпийские игры Уистлер</translation>
    </message>
    <message>
        <source>Olympic Winter Games Cesana San Sicario</source>
        <translation>Зимние Олимпийские игры Чезана-Сан-Сикарио</translation>
    </message>
    <message>
        <source>Olympic Winter Games Otepää</source>
        <translation>Зимние Олимпийские игры Отепя</translation>
    </message>
    <message>
        <source>Olympic Winter Games Osrblie</source>
        <translation>Зимние Олимпийские игры Осрблье</translation>
    </message>
    <message>
        <source>Olympic Winter Games Ridnaun</source>
        <translation>Зимние Олимпийские игры Риднаун</translation>
    </message>
    <message>
        <source>Olympic Winter Games Obertilliach</source>
        <translation>Зимние Олимпийские игры Обертиллиах</translation>
    </message>
    <message>
        <source>Olympic Winter Games Bansko</source>
        <translation>Зимние Олимпийские игры Банско</translation>
    </message>
    <message>
        <source>Olympic Winter Games Martell</source>
        <translation>Зимние Олимпийские игры Мартелл</translation>
    </message>
    <message>
        <source>Olympic Winter Games Minsk-Raubiči</source>
        <translation>Зимние Олимпийские игры Минск-Раубичи</translation>
    </message>
    <message>
        <source>Olympic Winter Games Sjusjøen</source>
        <translation>Зимние Олимпийские игры Сюсьоэн</translation>
    </message>
    <message>
        <source>Olympic Winter Games Idre</source>
        <translation>Зимние Олимпийские игры Идре</translation>
    </message>
    <message>
        <source>Olympic Winter Games Altenberg</source>
        <translation>Зимние Олимпийские игры Альтенберг</translation>
    </message>
    <message>
        <source>Olympic Winter Games Beitostølen</source>
        <translation>Зимние Олимпийские игры Бейтостолен</translation>
    </message>
    <message>
        <source>Olympic Winter Games Duszniki-Zdrój</source>
        <translation>Зимние Олимпийские игры Душники-Здруй</translation>
    </message>
    <message>
        <source>Olympic Winter Games Lake Placid</source>
        <translation>Зимние Олимпийские игры Лейк-Плэсид</translation>
    </message>
    <message>
        <source>Olympic Winter Games Les Saisies</source>
        <translation>Зимние Олимпийские игры Ле-Сези</translation>
    </message>
    <message>
        <source>Olympic Winter Games Lillehammer</source>
        <translation>Зимние Олимпийские игры Лиллехаммер</translation>
    </message>
    <message>
        <source>Olympic Winter Games Nozawa Onsen</source>
        <translation>Зимние Олимпийские игры Нодзава-Онсэн</translation>
    </message>
    <message>
        <source>Olympic Winter Games Soldier Hollow</source>
        <translation>Зимние Олимпийские игры Солджер-Холлоу</translation>
    </message>
    <message>
        <source>Olympic Winter Games Lahti</source>
        <translation>Зимние Олимпийские игры Лахти</translation>
    </message>
    <message>
        <source>Olympic Winter Games Haute-Maurienne</source>
        <translation>Зимние Олимпийские игры О-Морьен</translation>
    </message>
    <message>
        <source>Olympic Winter Games Brezno-Osrblie</source>
        <translation>Зимние Олимпийские игры Брезно-Осрблье</translation>
    </message>
    <message>
        <source>Olympic Winter Games Lenzerheide</source>
        <translation>Зимние Олимпийские игры Ленцерхайде</translation>
    </message>
    <message>
        <source>Olympic Winter Games Cheile Grădiștei</source>
        <translation>Зимние Олимпийские игры Кейле-Грэдиштей</translation>
    </message>
    <message>
        <source>Olympic Winter Games Ignalina</source>
        <translation>Зимние Олимпийские игры Игналина</translation>
    </message>
    <message>
        <source>Olympic Winter Games Geilo</source>
        <translation>Зимние Олимпийские игры Гейло</translation>
    </message>
    <message>
        <source>World Championships Östersund</source>
        <translation>Чемпионат мира Эстерсунд</translation>
    </message>
    <message>
        <source>World Championships Hochfilzen</source>
        <translation>Чемпионат мира Хохфильцен</translation>
    </message>
    <message>
        <source>World Championships Pokljuka</source>
        <translation>Чемпионат мира Поклюка</translation>
    </message>
    <message>
        <source>World Championships Oberhof</source>
        <translation>Чемпионат мира Оберхоф</translation>
    </message>
    <message>
        <source>World Championships Ruhpolding</source>
        <translation>Чемпионат мира Рупольдинг</translation>
    </message>
    <message>
        <source>World Championships Antholz-Anterselva</source>
        <translation>Чемпионат мира Антхольц-Антерсельва</translation>
    </message>
    <message>
        <source>World Championships Nové Město na Moravě</source>
        <translation>Чемпионат мира Нове-Место-на-Мораве</translation>
    </message>
    <message>
        <source>World Championships Holmenkollen</source>
        <translation>Чемпионат мира Хольменколлен</translation>
    </message>
    <message>
        <source>World Championships Chanty-Mansijsk</source>
        <translation>Чемпионат мира Ханты-Мансийск</translation>
    </message>
    <message>
        <source>World Championships Kontiolahti</source>
        <translation>Чемпионат мира Контиолахти</translation>
    </message>
    <message>
        <source>World Championships Le Grand-Bornand</source>
        <translation>Чемпионат мира Ле-Гран-Борнан</translation>
    </message>
    <message>
        <source>World Championships Presque Isle</source>
        <translation>Чемпионат мира Преск-Айл</translation>
    </message>
    <message>
        <source>World Championships Canmore</source>
        <translation>Чемпионат мира Кэнмор</translation>
    </message>
    <message>
        <source>World Championships Soči</source>
        <translation>Чемпионат мира Сочи</translation>
    </message>
    <message>
        <source>World Championships Whistler</source>
        <translation>Чемпионат мира Уистлер</translation>
    </message>
    <message>
        <source>World Championships Cesana San Sicario</source>
        <translation>Чемпионат мира Чезана-Сан-Сикарио</translation>
    </message>
    <message>
        <source>World Championships Otepää</source>
        <translation>Чемпионат мира Отепя</translation>
    </message>
    <message>
        <source>World Championships Osrblie</source>
        <translation>Чемпионат мира Осрблье</translation>
    </message>
    <message>
        <source>World Championships Ridnaun</source>
        <translation>Чемпионат мира Риднаун</translation>
    </message>
    <message>
        <source>World Championships Obertilliach</source>
        <translation>Чемпионат мира Обертиллиах</translation>
    </message>
    <message>
        <source>World Championships Bansko</source>
        <translation>Чемпионат мира Банско</translation>
    </message>
    <message>
        <source>World Championships Martell</source>
        <translation>Чемпионат мира Мартелл</translation>
    </message>
    <message>
        <source>World Championships Minsk-Raubiči</source>
        <translation>Чемпионат мира Минск-Раубичи</translation>
    </message>
    <message>
        <source>World Championships Sjusjøen</source>
        <translation>Чемпионат мира Сюсьоэн</translation>
    </message>
    <message>
        <source>World Championships Idre</source>
        <translation>Чемпионат мира Идре</translation>
    </message>
    <message>
        <source>World Championships Altenberg</source>
        <translation>Чемпионат мира Альтенберг</translation>
    </message>
    <message>
        <source>World Championships Beitostølen</source>
        <translation>Чемпионат мира Бейтостолен</translation>
    </message>
    <message>
        <source>World Championships Duszniki-Zdrój</source>
        <translation>Чемпионат мира Душники-Здруй</translation>
    </message>
    <message>
        <source>World Championships Lake Placid</source>
        <translation>Чемпионат мира Лейк-Плэсид</translation>
    </message>
    <message>
        <source>World Championships Les Saisies</source>
        <translation>Чемпионат мира Ле-Сези</translation>
    </message>
    <message>
        <source>World Championships Lillehammer</source>
        <translation>Чемпионат мира Лиллехаммер</translation>
    </message>
    <message>
        <source>World Championships Nozawa Onsen</source>
        <translation>Чемпионат мира Нодзава-Онсэн</translation>
    </message>
    <message>
        <source>World Championships Soldier Hollow</source>
        <translation>Чемпионат мира Солджер-Холлоу</translation>
    </message>
    <message>
        <source>World Championships Lahti</source>
        <translation>Чемпионат мира Лахти</translation>
    </message>
    <message>
        <source>World Championships Haute-Maurienne</source>
        <translation>Чемпионат мира О-Морьен</translation>
    </message>
    <message>
        <source>World Championships Brezno-Osrblie</source>
        <translation>Чемпионат мира Брезно-Осрблье</translation>
    </message>
    <message>
        <source>World Championships Lenzerheide</source>
        <translation>Чемпионат мира Ленцерхайде</translation>
    </message>
    <message>
        <source>World Championships Cheile Grădiștei</source>
        <translation>Чемпионат мира Кейле-Грэдиштей</translation>
    </message>
    <message>
        <source>World Championships Ignalina</source>
        <translation>Чемпионат мира Игналина</translation>
    </message>
    <message>
        <source>World Championships Geilo</source>
        <translation>Чемпионат мира Гейло</translation>
    </message>
    <message>
        <source>European Championships Östersund</source>
        <translation>Чемпионат Европы Эстерсунд</translation>
    </message>
    <message>
        <source>European Championships Hochfilzen</source>
        <translation>Чемпионат Европы Хохфильцен</translation>
    </message>
    <message>
        <source>European Championships Pokljuka</source>
        <translation>Чемпионат Европы Поклюка</translation>
    </message>
    <message>
        <source>European Championships Oberhof</source>
        <translation>Чемпионат Европы Оберхоф</translation>
    </message>
    <message>
        <source>European Championships Ruhpolding</source>
        <translation>Чемпионат Европы Рупольдинг</translation>
    </message>
    <message>
        <source>European Championships Antholz-Anterselva</source>
        <translation>Чемпионат Европы Антхольц-Антерсельва</translation>
    </message>
    <message>
        <source>European Championships Nové Město na Moravě</source>
        <translation>Чемпионат Европы Нове-Место-на-Мораве</translation>
    </message>
    <message>
        <source>European Championships Holmenkollen</source>
        <translation>Чемпионат Европы Хольменколлен</translation>
    </message>
    <message>
        <source>European Championships Chanty-Mansijsk</source>
        <translation>Чемпионат Европы Ханты-Мансийск</translation>
    </message>
    <message>
        <source>European Championships Kontiolahti</source>
        <translation>Чемпионат Европы Контиолахти</translation>
    </message>
    <message>
        <source>European Championships Le Grand-Bornand</source>
        <translation>Чемпионат Европы Ле-Гран-Борнан</translation>
    </message>
    <message>
        <source>European Championships Presque Isle</source>
        <translation>Чемпионат Европы Преск-Айл</translation>
    </message>
    <message>
        <source>European Championships Canmore</source>
        <translation>Чемпионат Европы Кэнмор</translation>
    </message>
    <message>
        <source>European Championships Soči</source>
        <translation>Чемпионат Европы Сочи</translation>
    </message>
    <message>
        <source>European Championships Whistler</source>
        <translation>Чемпионат Европы Уистлер</translation>
    </message>
    <message>
        <source>European Championships Cesana San Sicario</source>
        <translation>Чемпионат Европы Чезана-Сан-Сикарио</translation>
    </message>
    <message>
        <source>European Championships Otepää</source>
        <translation>Чемпионат Европы Отепя</translation>
    </message>
    <message>
        <source>European Championships Osrblie</source>
        <translation>Чемпионат Европы Осрблье</translation>
    </message>
    <message>
        <source>European Championships Ridnaun</source>
        <translation>Чемпионат Европы Риднаун</translation>
    </message>
    <message>
        <source>European Championships Obertilliach</source>
        <translation>Чемпионат Европы Обертиллиах</translation>
    </message>
    <message>
        <source>European Championships Bansko</source>
        <translation>Чемпионат Европы Банско</translation>
    </message>
    <message>
        <source>European Championships Martell</source>
        <translation>Чемпионат Европы Мартелл</translation>
    </message>
    <message>
        <source>European Championships Minsk-Raubiči</source>
        <translation>Чемпионат Европы Минск-Раубичи</translation>
    </message>
    <message>
        <source>European Championships Sjusjøen</source>
        <translation>Чемпионат Европы Сюсьоэн</translation>
    </message>
    <message>
        <source>European Championships Idre</source>
        <translation>Чемпионат Европы Идре</translation>
    </message>
    <message>
        <source>European Championships Altenberg</source>
        <translation>Чемпионат Европы Альтенберг</translation>
    </message>
    <message>
        <source>European Championships Beitostølen</source>
        <translation>Чемпионат Европы Бейтостолен</translation>
    </message>
    <message>
        <source>European Championships Duszniki-Zdrój</source>
        <translation>Чемпионат Европы Душники-Здруй</translation>
    </message>
    <message>
        <source>European Championships Lake Placid</source>
        <translation>Чемпионат Европы Лейк-Плэсид</translation>
    </message>
    <message>
        <source>European Championships Les Saisies</source>
        <translation>Чемпионат Европы Ле-Сези</translation>
    </message>
    <message>
        <source>European Championships Lillehammer</source>
        <translation>Чемпионат Европы Лиллехаммер</translation>
    </message>
    <message>
        <source>European Championships Nozawa Onsen</source>
        <translation>Чемпионат Европы Нодзава-Онсэн</translation>
    </message>
    <message>
        <source>European Championships Soldier Hollow</source>
        <translation>Чемпионат Европы Солджер-Холлоу</translation>
    </message>
    <message>
        <source>European Championships Lahti</source>
        <translation>Чемпионат Европы Лахти</translation>
    </message>
    <message>
        <source>European Championships Haute-Maurienne</source>
        <translation>Чемпионат Европы О-Морьен</translation>
    </message>
    <message>
        <source>European Championships Brezno-Osrblie</source>
        <translation>Чемпионат Европы Брезно-Осрблье</translation>
    </message>
    <message>
        <source>European Championships Lenzerheide</source>
        <translation>Чемпионат Европы Ленцерхайде</translation>
    </message>
    <message>
        <source>European Championships Cheile Grădiștei</source>
        <translation>Чемпионат Европы Кейле-Грэдиштей</translation>
    </message>
    <message>
        <source>European Championships Ignalina</source>
        <translation>Чемпионат Европы Игналина</translation>
    </message>
    <message>
        <source>European Championships Geilo</source>
        <translation>Чемпионат Европы Гейло</translation>
    </message>
    <message>
        <source>Junior World Championships Östersund</source>
        <translation>Юниорский чемпионат мира Эстерсунд</translation>
    </message>
    <message>
        <source>Junior World Championships Hochfilzen</source>
        <translation>Юниорский чемпионат мира Хохфильцен</translation>
    </message>
    <message>
        <source>Junior World Championships Pokljuka</source>
        <translation>Юниорский чемпионат мира Поклюка</translation>
    </message>
    <message>
        <source>Junior World Championships Oberhof</source>
        <translation>Юниорский чемпионат мира Оберхоф</translation>
    </message>
    <message>
        <source>Junior World Championships Ruhpolding</source>
        <translation>Юниорский чемпионат мира Рупольдинг</translation>
    </message>
    <message>
        <source>Junior World Championships Antholz-Anterselva</source>
        <translation>Юниорский чемпионат мира Антхольц-Антерсельва</translation>
    </message>
    <message>
        <source>Junior World Championships Nové Město na Moravě</source>
        <translation>Юниорский чемпионат мира Нове-Место-на-Мораве</translation>
    </message>
    <message>
        <source>Junior World Championships Holmenkollen</source>
        <translation>Юниорский чемпионат мира Хольменколлен</translation>
    </message>
    <message>
        <source>Junior World Championships Chanty-Mansijsk</source>
        <translation>Юниорский чемпионат мира Ханты-Мансийск</translation>
    </message>
    <message>
        <source>Junior World Championships Kontiolahti</source>
        <translation>Юниорский чемпионат мира Контиолахти</translation>
    </message>
    <message>
        <source>Junior World Championships Le Grand-Bornand</source>
        <translation>Юниорский чемпионат мира Ле-Гран-Борнан</translation>
    </message>
    <message>
        <source>Junior World Championships Presque Isle</source>
        <translation>Юниорский чемпионат мира Преск-Айл</translation>
    </message>
    <message>
        <source>Junior World Championships Canmore</source>
        <translation>Юниорский чемпионат мира Кэнмор</translation>
    </message>
    <message>
        <source>Junior World Championships Soči</source>
        <translation>Юниорский чемпионат мира Сочи</translation>
    </message>
    <message>
        <source>Junior World Championships Whistler</source>
        <translation>Юниорский чемпионат мира Уистлер</translation>
    </message>
    <message>
        <source>Junior World Championships Cesana San Sicario</source>
        <translation>Юниорский чемпионат мира Чезана-Сан-Сикарио</translation>
    </message>
    <message>
        <source>Junior World Championships Otepää</source>
        <translation>Юниорский чемпионат мира Отепя</translation>
    </message>
    <message>
        <source>Junior World Championships Osrblie</source>
        <translation>Юниорский чемпионат мира Осрблье</translation>
    </message>
    <message>
        <source>Junior World Championships Ridnaun</source>
        <translation>Юниорский чемпионат мира Риднаун</translation>
    </message>
    <message>
        <source>Junior World Championships Obertilliach</source>
        <translation>Юниорский чемпионат мира Обертиллиах</translation>
    </message>
    <message>
        <source>Junior World Championships Bansko</source>
        <translation>Юниорский чемпионат мира Банско</translation>
    </message>
    <message>
        <source>Junior World Championships Martell</source>
        <translation>Юниорский чемпионат мира Мартелл</translation>
    </message>
    <message>
        <source>Junior World Championships Minsk-Raubiči</source>
        <translation>Юниорский чемпионат мира Минск-Раубичи</translation>
    </message>
    <message>
        <source>Junior World Championships Sjusjøen</source>
        <translation>Юниорский чемпионат мира Сюсьоэн</translation>
    </message>
    <message>
        <source>Junior World Championships Idre</source>
        <translation>Юниорский чемпионат мира Идре</translation>
    </message>
    <message>
        <source>Junior World Championships Altenberg</source>
        <translation>Юниорский чемпионат мира Альтенберг</translation>
    </message>
    <message>
        <source>Junior World Championships Beitostølen</source>
        <translation>Юниорский чемпионат мира Бейтостолен</translation>
    </message>
    <message>
        <source>Junior World Championships Duszniki-Zdrój</source>
        <translation>Юниорский чемпионат мира Душники-Здруй</translation>
    </message>
    <message>
        <source>Junior World Championships Lake Placid</source>
        <translation>Юниорский чемпионат мира Лейк-Плэсид</translation>
    </message>
    <message>
        <source>Junior World Championships Les Saisies</source>
        <translation>Юниорский чемпионат мира Ле-Сези</translation>
    </message>
    <message>
        <source>Junior World Championships Lillehammer</source>
        <translation>Юниорский чемпионат мира Лиллехаммер</translation>
    </message>
    <message>
        <source>Junior World Championships Nozawa Onsen</source>
        <translation>Юниорский чемпионат мира Нодзава-Онсэн</translation>
    </message>
    <message>
        <source>Junior World Championships Soldier Hollow</source>
        <translation>Юниорский чемпионат мира Солджер-Холлоу</translation>
    </message>
    <message>
        <source>Junior World Championships Lahti</source>
        <translation>Юниорский чемпионат мира Лахти</translation>
    </message>
    <message>
        <source>Junior World Championships Haute-Maurienne</source>
        <translation>Юниорский чемпионат мира О-Морьен</translation>
    </message>
    <message>
        <source>Junior World Championships Brezno-Osrblie</source>
        <translation>Юниорский чемпионат мира Брезно-Осрблье</translation>
    </message>
    <message>
        <source>Junior World Championships Lenzerheide</source>
        <translation>Юниорский чемпионат мира Ленцерхайде</translation>
    </message>
    <message>
        <source>Junior World Championships Cheile Grădiștei</source>
        <translation>Юниорский чемпионат мира Кейле-Грэдиштей</translation>
    </message>
    <message>
        <source>Junior World Championships Ignalina</source>
        <translation>Юниорский чемпионат мира Игналина</translation>
    </message>
    <message>
        <source>Junior World Championships Geilo</source>
        <translation>Юниорский чемпионат мира Гейло</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Östersund</source>
        <translation>Юношеский и юниорский чемпионат мира Эстерсунд</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Hochfilzen</source>
        <translation>Юношеский и юниорский чемпионат мира Хохфильцен</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Pokljuka</source>
        <translation>Юношеский и юниорский чемпионат мира Поклюка</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Oberhof</source>
        <translation>Юношеский и юниорский чемпионат мира Оберхоф</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Ruhpolding</source>
        <translation>Юношеский и юниорский чемпионат мира Рупольдинг</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Antholz-Anterselva</source>
        <translation>Юношеский и юниорский чемпионат мира Антхольц-Антерсельва</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Nové Město na Moravě</source>
        <translation>Юношеский и юниорский чемпионат мира Нове-Место-на-Мораве</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Holmenkollen</source>
        <translation>Юношеский и юниорский чемпионат мира Хольменколлен</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Chanty-Mansijsk</source>
        <translation>Юношеский и юниорский чемпионат мира Ханты-Мансийск</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Kontiolahti</source>
        <translation>Юношеский и юниорский чемпионат мира Контиолахти</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Le Grand-Bornand</source>
        <translation>Юношеский и юниорский чемпионат мира Ле-Гран-Борнан</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Presque Isle</source>
        <translation>Юношеский и юниорский чемпионат мира Преск-Айл</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Canmore</source>
        <translation>Юношеский и юниорский чемпионат мира Кэнмор</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Soči</source>
        <translation>Юношеский и юниорский чемпионат мира Сочи</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Whistler</source>
        <translation>Юношеский и юниорский чемпионат мира Уистлер</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Cesana San Sicario</source>
        <translation>Юношеский и юниорский чемпионат мира Чезана-Сан-Сикарио</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Otepää</source>
        <translation>Юношеский и юниорский чемпионат мира Отепя</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Osrblie</source>
        <translation>Юношеский и юниорский чемпионат мира Осрблье</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Ridnaun</source>
        <translation>Юношеский и юниорский чемпионат мира Риднаун</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Obertilliach</source>
        <translation>Юношеский и юниорский чемпионат мира Обертиллиах</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Bansko</source>
        <translation>Юношеский и юниорский чемпионат мира Банско</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Martell</source>
        <translation>Юношеский и юниорский чемпионат мира Мартелл</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Minsk-Raubiči</source>
        <translation>Юношеский и юниорский чемпионат мира Минск-Раубичи</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Sjusjøen</source>
        <translation>Юношеский и юниорский чемпионат мира Сюсьоэн</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Idre</source>
        <translation>Юношеский и юниорский чемпионат мира Идре</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Altenberg</source>
        <translation>Юношеский и юниорский чемпионат мира Альтенберг</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Beitostølen</source>
        <translation>Юношеский и юниорский чемпионат мира Бейтостолен</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Duszniki-Zdrój</source>
        <translation>Юношеский и юниорский чемпионат мира Душники-Здруй</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Lake Placid</source>
        <translation>Юношеский и юниорский чемпионат мира Лейк-Плэсид</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Les Saisies</source>
        <translation>Юношеский и юниорский чемпионат мира Ле-Сези</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Lillehammer</source>
        <translation>Юношеский и юниорский чемпионат мира Лиллехаммер</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Nozawa Onsen</source>
        <translation>Юношеский и юниорский чемпионат мира Нодзава-Онсэн</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Soldier Hollow</source>
        <translation>Юношеский и юниорский чемпионат мира Солджер-Холлоу</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Lahti</source>
        <translation>Юношеский и юниорский чемпионат мира Лахти</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Haute-Maurienne</source>
        <translation>Юношеский и юниорский чемпионат мира О-Морьен</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Brezno-Osrblie</source>
        <translation>Юношеский и юниорский чемпионат мира Брезно-Осрблье</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Lenzerheide</source>
        <translation>Юношеский и юниорский чемпионат мира Ленцерхайде</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Cheile Grădiștei</source>
        <translation>Юношеский и юниорский чемпионат мира Кейле-Грэдиштей</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Ignalina</source>
        <translation>Юношеский и юниорский чемпионат мира Игналина</translation>
    </message>
    <message>
        <source>Youth and Junior World Championships Geilo</source>
        <translation>Юношеский и юниорский чемпионат мира Гейло</translation>
    </message>
</context>
<context>
    <name>Competition_name</name>
    <message>
        <source>Individual</source>
        <translation>Индивидуальная гонка</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Спринт</translation>
    </message>
    <message>
        <source>Pursuit</source>
        <translation>Гонка преследования</translation>
    </message>
    <message>
        <source>Mass Start</source>
        <translation>Масс-старт</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Эстафета</translation>
    </message>
    <message>
        <source>Mixed Relay</source>
        <translation>Смешанная эстафета</translation>
    </message>
</context>
<context>
    <name>Competition_code</name>
    <message>
        <source>IN</source>
        <translation>ИГ</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>СП</translation>
    </message>
    <message>
        <source>PU</source>
        <translation>ГП</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>МС</translation>
    </message>
    <message>
        <source>RL</source>
        <translation>ЭС</translation>
    </message>
    <message>
        <source>MX</source>
        <translation>СЭ</translation>
    </message>
</context>
<context>
    <name>Level_name</name>
    <message>
        <source>Olympic Games</source>
        <translation>Олимпийские игры</translation>
    </message>
    <message>
        <source>World Championship</source>
        <translation>Чемпионат мира</translation>
    </message>
    <message>
        <source>World Cup</source>
        <translation>Кубок мира</translation>
    </message>
    <message>
        <source>European Championship</source>
        <translation>Чемпионат Европы</translation>
    </message>
    <message>
        <source>European Cup</source>
        <translation>Кубок Европы</translation>
    </message>
</context>
<context>
    <name>Age_class_name</name>
    <message>
        <source>Senior</source>
        <translation>Взрослые</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Юниоры</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Юноши</translation>
    </message>
</context>
<context>
    <name>Distance_name</name>
    <message>
        <source>20 km</source>
        <translation>20 км</translation>
    </message>
    <message>
        <source>15 km</source>
        <translation>15 км</translation>
    </message>
    <message>
        <source>12.5 km</source>
        <translation>12,5 км</translation>
    </message>
    <message>
        <source>10 km</source>
        <translation>10 км</translation>
    </message>
    <message>
        <source>7.5 km</source>
        <translation>7,5 км</translation>
    </message>
    <message>
        <source>6 km</source>
        <translation>6 км</translation>
    </message>
    <message>
        <source>4 x 7.5 km</source>
        <translation>4 × 7,5 км</translation>
    </message>
    <message>
        <source>4 x 6 km</source>
        <translation>4 × 6 км</translation>
    </message>
    <message>
        <source>2 x 6 km + 2 x 7.5 km</source>
        <translation>2 × 6 км + 2 × 7,5 км</translation>
    </message>
    <message>
        <source>3 x 7.5 km</source>
        <translation>3 × 7,5 км</translation>
    </message>
    <message>
        <source>3 x 6 km</source>
        <translation>3 × 6 км</translation>
    </message>
</context>
<context>
    <name>Gender_name</name>
    <message>
        <source>Men</source>
        <translation>Мужчины</translation>
    </message>
    <message>
        <source>Women</source>
        <translation>Женщины</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Смешанные</translation>
    </message>
</context>
<context>
    <name>Score_type_name</name>
    <message>
        <source>Total Score</source>
        <translation>Общий зачёт</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Индивидуальная гонка</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Спринт</translation>
    </message>
    <message>
        <source>Pursuit</source>
        <translation>Гонка преследования</translation>
    </message>
    <message>
        <source>Mass Start</source>
        <translation>Масс-старт</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Эстафета</translation>
    </message>
    <message>
        <source>Nations Cup</source>
        <translation>Кубок наций</translation>
    </message>
</context>
<context>
    <name>Score_type_code</name>
    <message>
        <source>TS</source>
        <translation>ОЗ</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>ИГ</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>СП</translation>
    </message>
    <message>
        <source>PU</source>
        <translation>ГП</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>МС</translation>
    </message>
    <message>
        <source>RL</source>
        <translation>ЭС</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>КН</translation>
    </message>
</context>
</TS>
