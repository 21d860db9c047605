<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="he">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>desktop::QtApplication</name>
    <message>
        <source>Application Error</source>
        <translation>שגיאת יישום</translation>
    </message>
</context>
<context>
    <name>ui::TSWSettingsForm</name>
    <message>
        <source>Stopwatch Settings</source>
        <translation>הגדרות הסטופר</translation>
    </message>
    <message>
        <source>Quorbel banner</source>
        <translation>באנר Quorbel</translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation>פותח את אתר האינטרנט</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>ספירה לאחור</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>שעות</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>דקות</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>ס&amp;טופר</translation>
    </message>
    <message>
        <source>Count&amp;down</source>
        <translation>ספירה &amp;לאחור</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;שעות</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;דקות</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>ש&amp;ניות</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;תמיד למעלה</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>ui::TStopWatchFrm</name>
    <message>
        <source>Time left</source>
        <translation>זמן שנותר</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>זמן שחלף</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>דקות</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>שעות</translation>
    </message>
    <message>
        <source>Hundredths</source>
        <translation>מאיות</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>התחל</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>panel caption</comment>
        <translation>אפס</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזער</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>תמיד למעלה</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Start or stop</source>
        <translation>התחל או עצור</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>אתר אינטרנט</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>שחזר</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Countdown finished</source>
        <translation>הספירה לאחור הסתיימה</translation>
    </message>
    <message>
        <source>%1 is up</source>
        <translation>%1 חלפו</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>עצור</translation>
    </message>
</context>
<context>
    <name>ui::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Quorbel banner</source>
        <translation>באנר Quorbel</translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation>פותח את אתר האינטרנט</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>תוכנה</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>תוכנה %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגור</translation>
    </message>
</context>
</TS>