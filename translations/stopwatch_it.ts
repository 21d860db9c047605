<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="it">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>desktop::QtApplication</name>
    <message>
        <source>Application Error</source>
        <translation>Errore dell'applicazione</translation>
    </message>
</context>
<context>
    <name>ui::TSWSettingsForm</name>
    <message>
        <source>Stopwatch Settings</source>
        <translation>Impostazioni del cronometro</translation>
    </message>
    <message>
        <source>Quorbel banner</source>
        <translation>Banner di Quorbel</translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation>Apre il sito web</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Cronometro</translation>
    </message>
    <message>
        <source>Count&amp;down</source>
        <translation>Conto alla &amp;rovescia</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Ore</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuti</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>&amp;Secondi</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ui::TStopWatchFrm</name>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Hundredths</source>
        <translation>Centesimi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>panel caption</comment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Start or stop</source>
        <translation>Avvia o ferma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Countdown finished</source>
        <translation>Conto alla rovescia terminato</translation>
    </message>
    <message>
        <source>%1 is up</source>
        <translation>Tempo di %1 scaduto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>ui::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quorbel banner</source>
        <translation>Banner di Quorbel</translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation>Apre il sito web</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programma %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
</TS>