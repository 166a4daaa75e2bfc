<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Form_update</name>
    <message numerus="yes">
        <source>%n updates found.</source>
        <translation>
            <numerusform>%n update found.</numerusform>
            <numerusform>%n updates found.</numerusform>
        </translation>
    </message>
</context>
</TS>
