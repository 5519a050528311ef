<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Words</name>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>English catalogue of the plural forms only (lupdate -pluralonly): the program&apos;s English is its source text, which says each counted text once, in the plural. Keep the singular and the plural of each.</translatorcomment>
        <translation>
            <numerusform>Wakeup Call %1 (%n minute late)</numerusform>
            <numerusform>Wakeup Call %1 (%n minutes late)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translation>
            <numerusform>%n d</numerusform>
            <numerusform>%n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>At most %n place can be pinned.</numerusform>
            <numerusform>At most %n places can be pinned.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>No shared working hour in the next %n day: %1 shares the fewest.</numerusform>
            <numerusform>No shared working hour in the next %n days: %1 shares the fewest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>No shared working hour in the previous %n day: %1 shares the fewest.</numerusform>
            <numerusform>No shared working hour in the previous %n days: %1 shares the fewest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>At most %n city can be added.</numerusform>
            <numerusform>At most %n cities can be added.</numerusform>
        </translation>
    </message>
</context>
</TS>
