<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>KeptValuesReport</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Ablagerichtung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehr</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>DCS-Code</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>its frequency would have to move into the band or onto the step</source>
        <translation>seine Frequenz müsste ins Band oder auf das Raster verschoben werden</translation>
    </message>
    <message>
        <source>its mode has no such step</source>
        <translation>seine Betriebsart kennt dieses Raster nicht</translation>
    </message>
    <message>
        <source>its band or mode offers no such shift</source>
        <translation>sein Band oder seine Betriebsart bietet diese Ablage nicht</translation>
    </message>
    <message>
        <source>Reverse needs an FM channel with a repeater shift</source>
        <translation>Umkehr braucht einen FM-Kanal mit Relaisablage</translation>
    </message>
    <message>
        <source>reversed, it would transmit outside the band</source>
        <translation>umgekehrt würde er außerhalb des Bandes senden</translation>
    </message>
    <message>
        <source>the value is not in its list</source>
        <translation>der Wert steht nicht in seiner Liste</translation>
    </message>
    <message>
        <source>its own frequency or Reverse needs the channel editor's correction first</source>
        <translation>seine eigene Frequenz oder Umkehr muss erst im Kanaleditor korrigiert werden</translation>
    </message>
    <message>
        <source>1 channel changed. These channels kept a value of their own:</source>
        <translation>1 Kanal geändert. Diese Kanäle behielten einen eigenen Wert:</translation>
    </message>
    <message>
        <source>%1 channels changed. These channels kept a value of their own:</source>
        <translation>%1 Kanäle geändert. Diese Kanäle behielten einen eigenen Wert:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The %1 channels do not fit before the program-scan channels 290-299: from channel %2 on, %3 fit. Nothing was pasted.</source>
        <translation>Die %1 Kanäle passen nicht vor die Suchlaufkanäle 290-299: ab Kanal %2 passen %3. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The %1 channels do not fit in the program-scan channels: from channel %2 on, %3 fit. Nothing was pasted.</source>
        <translation>Die %1 Kanäle passen nicht in die Suchlaufkanäle: ab Kanal %2 passen %3. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>Channel %1 is a program-scan channel: it takes only a channel with both scan edges in one band. Nothing was pasted.</source>
        <translation>Kanal %1 ist ein Suchlaufkanal: er nimmt nur einen Kanal mit beiden Suchlaufgrenzen im selben Band. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>There is no channel to paste.</source>
        <translation>Es gibt keinen Kanal zum Einfügen.</translation>
    </message>
</context>
<context>
    <name>larkspur::AboutBox</name>
    <message>
        <source>About LARKSPUR</source>
        <translation>Über LARKSPUR</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(C) NORVELL  All rights reserved.</source>
        <translation>(C) NORVELL  Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Chanwright for the RQ-880(X)/D880</source>
        <translation>Chanwright für RQ-880(X)/D880</translation>
    </message>
</context>
<context>
    <name>larkspur::AssignDeviceDialog</name>
    <message>
        <source>%1 stands for %2 in this run (LARKSPUR_DEVICES); an assignment is used from the next start.</source>
        <translation>%1 steht in diesem Lauf für %2 (LARKSPUR_DEVICES); eine Zuweisung gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>%1 stands for the assigned device %2.</source>
        <translation>%1 steht für das zugewiesene Gerät %2.</translation>
    </message>
    <message>
        <source>%1 stands for its default device, %2.</source>
        <translation>%1 steht für sein Standardgerät %2.</translation>
    </message>
    <message>
        <source>Serial &amp;devices found:</source>
        <translation>Gefundene &amp;serielle Geräte:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Zuweisen</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>Standard&amp;gerät verwenden</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Other Device…</source>
        <translation>&amp;Anderes Gerät…</translation>
    </message>
    <message>
        <source>Device &amp;path:</source>
        <translation>Geräte&amp;pfad:</translation>
    </message>
    <message>
        <source>Assign Device</source>
        <translation>Gerät zuweisen</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Fester Name</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>The chosen device is stored for the port, by its stable name where it has one</source>
        <translation>Das gewählte Gerät wird für den Port gespeichert, unter seinem festen Namen, wo es einen hat</translation>
    </message>
    <message>
        <source>Serial devices found</source>
        <translation>Gefundene serielle Geräte</translation>
    </message>
    <message>
        <source>The port stands for its default device again</source>
        <translation>Der Port steht wieder für sein Standardgerät</translation>
    </message>
    <message>
        <source>List the serial devices again</source>
        <translation>Serielle Geräte neu auflisten</translation>
    </message>
    <message>
        <source>Type the path of a device the list does not show</source>
        <translation>Den Pfad eines Geräts eingeben, das die Liste nicht zeigt</translation>
    </message>
    <message>
        <source>/dev/rfcomm0, or the link a simulated radio made</source>
        <translation>/dev/rfcomm0 oder der Link eines simulierten Funkgeräts</translation>
    </message>
    <message>
        <source>Device path</source>
        <translation>Gerätepfad</translation>
    </message>
    <message>
        <source>A device is stored by its stable name where it has one, so the port keeps its cable in any USB socket.</source>
        <translation>Ein Gerät wird unter seinem festen Namen gespeichert, wo es einen hat; so behält der Port sein Kabel in jeder USB-Buchse.</translation>
    </message>
    <message>
        <source>No serial devices found. Plug in the radio's cable and choose Refresh.</source>
        <translation>Keine seriellen Geräte gefunden. Das Kabel des Funkgeräts einstecken und Aktualisieren wählen.</translation>
    </message>
    <message>
        <source>Type the path of the device for %1, such as /dev/rfcomm0.</source>
        <translation>Den Pfad des Geräts für %1 eingeben, etwa /dev/rfcomm0.</translation>
    </message>
    <message>
        <source>"%1" is not a device path: a device path starts with "/", such as /dev/rfcomm0.</source>
        <translation>„%1“ ist kein Gerätepfad: Ein Gerätepfad beginnt mit „/“, etwa /dev/rfcomm0.</translation>
    </message>
    <message>
        <source>%1 was not assigned to %2.

%3</source>
        <translation>%1 wurde %2 nicht zugewiesen.

%3</translation>
    </message>
    <message>
        <source>%1

Assign %2 to %3 all the same?</source>
        <translation>%1

%2 trotzdem %3 zuweisen?</translation>
    </message>
</context>
<context>
    <name>larkspur::BackupCommands</name>
    <message>
        <source>The document and the backup of %1 hold the same.</source>
        <translation>Das Dokument und die Sicherung vom %1 enthalten dasselbe.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and the backup of %2, each from the document's value to the backup's:</source>
        <translation>%1 Unterschied(e) zwischen dem Dokument und der Sicherung vom %2, jeweils vom Wert des Dokuments zum Wert der Sicherung:</translation>
    </message>
</context>
<context>
    <name>larkspur::BackupsWindow</name>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Radio Backups</source>
        <translation>Sicherungen des Funkgeräts</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Sicherungen, neueste zuerst:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Write Followed</source>
        <translation>Danach geschrieben</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of every read</source>
        <translation>Von jedem Lesen eine Sicherung &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Compare With &amp;Document</source>
        <translation>Mit &amp;Dokument vergleichen</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>Every read that completes is kept in %1.</source>
        <translation>Jedes vollständige Lesen wird in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>larkspur::ChangeChannelsDialog</name>
    <message>
        <source>Change Selected Channels</source>
        <translation>Ausgewählte Kanäle ändern</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>Plus Shift</source>
        <translation>Ablage +</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>Ablage −</translation>
    </message>
    <message>
        <source>-7.6MHz / -6MHz Shift</source>
        <translation>Ablage -7.6MHz / -6MHz</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>No Tone</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <source>S&amp;hift</source>
        <translation>&amp;Ablagerichtung</translation>
    </message>
    <message>
        <source>O&amp;ffset (kHz)</source>
        <translation>Ablage&amp;betrag (kHz)</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Umkehr</translation>
    </message>
    <message>
        <source>T&amp;one</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;DCS Code</source>
        <translation>&amp;DCS-Code</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Gruppe</translation>
    </message>
    <message>
        <source>&amp;Lock Out</source>
        <translation>Sp&amp;erren</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>Tick each field to set in the selected channel.</source>
        <translation>Kreuzen Sie jedes Feld an, das im ausgewählten Kanal gesetzt werden soll.</translation>
    </message>
    <message>
        <source>Tick each field to set in the %1 selected channels; empty channels are passed over.</source>
        <translation>Kreuzen Sie jedes Feld an, das in den %1 ausgewählten Kanälen gesetzt werden soll; leere Kanäle werden übergangen.</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelEditor</name>
    <message>
        <source>Plus Shift</source>
        <translation>Ablage +</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>Ablage −</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Memory Channel</source>
        <translation>Speicherkanal</translation>
    </message>
    <message>
        <source>Memory Channel Number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Nächster Kanal</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Vorheriger Kanal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehr</translation>
    </message>
    <message>
        <source>Tone/CTCSS/DCS</source>
        <translation>Ton/CTCSS/DCS</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>CTCSS Frequency</source>
        <translation>CTCSS-Frequenz</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>DCS-Code</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Memory Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelGrid</name>
    <message>
        <source>Memory channels</source>
        <translation>Speicherkanäle</translation>
    </message>
    <message>
        <source>Enter edits the channel; the Menu key or Shift+F10 opens its commands</source>
        <translation>Eingabe bearbeitet den Kanal; die Menütaste oder Umschalt+F10 öffnet seine Befehle</translation>
    </message>
    <message>
        <source>%1 channels selected</source>
        <translation>%1 Kanäle ausgewählt</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelGridModel</name>
    <message>
        <source> ch.</source>
        <translation> Kan.</translation>
    </message>
    <message>
        <source> Group</source>
        <translation> Gruppe</translation>
    </message>
    <message>
        <source> Rx (Open) Freq.</source>
        <translation> RX-Freq. (Start)</translation>
    </message>
    <message>
        <source> Mode</source>
        <translation> Modus</translation>
    </message>
    <message>
        <source> Tx (Close) Freq.</source>
        <translation> TX-Freq. (Ende)</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Name</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>nur Empfang</translation>
    </message>
    <message>
        <source> Shift</source>
        <translation> Richtung</translation>
    </message>
    <message>
        <source> Offset</source>
        <translation> Ablage</translation>
    </message>
    <message>
        <source> Tone</source>
        <translation> Ton</translation>
    </message>
    <message>
        <source> Step</source>
        <translation> Schritt</translation>
    </message>
    <message>
        <source> Lockout</source>
        <translation> Sperre</translation>
    </message>
    <message>
        <source> Transmits on</source>
        <translation> Sendet auf</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <translation>&amp;Richtung</translation>
    </message>
    <message>
        <source>&amp;Offset</source>
        <translation>&amp;Ablage</translation>
    </message>
    <message>
        <source>&amp;Tone</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>St&amp;ep</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <source>&amp;Lockout</source>
        <translation>Sp&amp;erre</translation>
    </message>
    <message>
        <source>Transmits o&amp;n</source>
        <translation>Se&amp;ndet auf</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelListCommands</name>
    <message>
        <source>The channel list cannot be read: %1.</source>
        <translation>Die Kanalliste kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.

</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden.

</translation>
    </message>
</context>
<context>
    <name>larkspur::CompareCommands</name>
    <message>
        <source>The document and "%1" hold the same.</source>
        <translation>Das Dokument und „%1“ enthalten dasselbe.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and "%2", each from the document's value to the file's:</source>
        <translation>%1 Unterschied(e) zwischen dem Dokument und „%2“, jeweils vom Wert des Dokuments zum Wert der Datei:</translation>
    </message>
</context>
<context>
    <name>larkspur::EditCommands</name>
    <message>
        <source>Not found.</source>
        <translation>Nicht gefunden.</translation>
    </message>
    <message>
        <source>The program-scan channels 290-299 keep their places.</source>
        <translation>Die Suchlaufkanäle 290-299 behalten ihre Plätze.</translation>
    </message>
    <message>
        <source>No empty channel follows before channel 290.</source>
        <translation>Vor Kanal 290 folgt kein leerer Kanal.</translation>
    </message>
    <message>
        <source>Channel 000 cannot move up.</source>
        <translation>Kanal 000 kann nicht nach oben.</translation>
    </message>
    <message>
        <source>Channel 289 cannot move down.</source>
        <translation>Kanal 289 kann nicht nach unten.</translation>
    </message>
    <message>
        <source>No channel is selected.</source>
        <translation>Kein Kanal ist ausgewählt.</translation>
    </message>
    <message>
        <source>1 channel changed.</source>
        <translation>1 Kanal geändert.</translation>
    </message>
    <message>
        <source>%1 channels changed.</source>
        <translation>%1 Kanäle geändert.</translation>
    </message>
</context>
<context>
    <name>larkspur::FileCommands</name>
    <message>
        <source> Open it anyway?</source>
        <translation> Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Data is changed.
Do you want to save the changes?</source>
        <translation>Die Daten wurden geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>larkspur::FindDialog</name>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Find Channel</source>
        <translation>Kanal suchen</translation>
    </message>
    <message>
        <source>Name or &amp;frequency (MHz):</source>
        <translation>Name oder &amp;Frequenz (MHz):</translation>
    </message>
</context>
<context>
    <name>larkspur::ImportReport</name>
    <message>
        <source>%1 channel(s) can be imported, %2 of them in place of channels in use.
%3 row(s) refused, %4 warning(s).
</source>
        <translation>%1 Kanal/Kanäle können importiert werden, %2 davon anstelle belegter Kanäle.
%3 Zeile(n) abgelehnt, %4 Warnung(en).
</translation>
    </message>
    <message>
        <source>Nothing can be imported.</source>
        <translation>Es kann nichts importiert werden.</translation>
    </message>
    <message>
        <source>Import the channels into the document?</source>
        <translation>Die Kanäle in das Dokument importieren?</translation>
    </message>
    <message>
        <source>channel %1 is replaced by line %2</source>
        <translation>Kanal %1 wird durch Zeile %2 ersetzt</translation>
    </message>
    <message>
        <source>channel %1 "%2" is replaced by line %3</source>
        <translation>Kanal %1 „%2“ wird durch Zeile %3 ersetzt</translation>
    </message>
    <message>
        <source>at the list's own locations</source>
        <translation>auf den Plätzen der Liste</translation>
    </message>
    <message>
        <source>from the current channel on (%1)</source>
        <translation>ab dem aktuellen Kanal (%1)</translation>
    </message>
    <message>
        <source>into empty channels only</source>
        <translation>nur in leere Kanäle</translation>
    </message>
    <message>
        <source>The %1 channel(s) do not fit before the program-scan channels 290-299: from channel %2 on, %3 fit.</source>
        <translation>Die %1 Kanal/Kanäle passen nicht vor die Suchlaufkanäle 290-299: ab Kanal %2 passen %3.</translation>
    </message>
    <message>
        <source>The %1 channel(s) do not fit into the empty channels: %2 of the channels 000-289 are empty.</source>
        <translation>Die %1 Kanal/Kanäle passen nicht in die leeren Kanäle: %2 der Kanäle 000-289 sind leer.</translation>
    </message>
    <message>
        <source>The list's program-scan channel %1 keeps its place, and that channel is in use.</source>
        <translation>Der Suchlaufkanal %1 der Liste behält seinen Platz, und dieser Kanal ist belegt.</translation>
    </message>
    <message>
        <source>%1 channel(s) read, %2 row(s) refused, %3 warning(s).
</source>
        <translation>%1 Kanal/Kanäle gelesen, %2 Zeile(n) abgelehnt, %3 Warnung(en).
</translation>
    </message>
    <message>
        <source>P&amp;lace the channels:</source>
        <translation>&amp;Ziel der Kanäle:</translation>
    </message>
</context>
<context>
    <name>larkspur::LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Sprache der Anwendung wechseln</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Language of LARKSPUR:</source>
        <translation>&amp;Sprache von LARKSPUR:</translation>
    </message>
    <message>
        <source>LARKSPUR speaks the chosen language from its next start on.</source>
        <translation>LARKSPUR verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>larkspur::MainWindow</name>
    <message>
        <source>%1 channels selected</source>
        <translation>%1 Kanäle ausgewählt</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Compare &amp;With File…</source>
        <translation>Mit Datei &amp;vergleichen…</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Speicher</translation>
    </message>
    <message>
        <source>M&amp;enu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>&amp;Nach dem Schreiben prüfen</translation>
    </message>
    <message>
        <source>&amp;Compare With Radio…</source>
        <translation>Mit Funkgerät &amp;vergleichen…</translation>
    </message>
    <message>
        <source>&amp;1200MHz Unit</source>
        <translation>&amp;1200-MHz-Einheit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Memory channel &amp;Sort...</source>
        <translation>Speicherkanäle sor&amp;tieren...</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <translation>&amp;Sprache der Anwendung wechseln...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächstes suchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>Leeren Kanal einfü&amp;gen</translation>
    </message>
    <message>
        <source>Delete &amp;and Move Up</source>
        <translation>Löschen und &amp;hochrücken</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>&amp;Port Select</source>
        <translation>&amp;Port-Auswahl</translation>
    </message>
    <message>
        <source>Port &amp;Speed</source>
        <translation>Port-&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Shift and reverse</source>
        <translation>Ablagerichtung und Umkehr</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start a new channel file</source>
        <translation>Eine neue Kanaldatei beginnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a channel file</source>
        <translation>Eine Kanaldatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the channel file</source>
        <translation>Die Kanaldatei speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the channels and menus</source>
        <translation>Die Kanäle und Menüs drucken</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read all channels and menus from the radio</source>
        <translation>Alle Kanäle und Menüs aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Write all channels and menus to the radio</source>
        <translation>Alle Kanäle und Menüs in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the current channel</source>
        <translation>Den aktuellen Kanal ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the current channel</source>
        <translation>Den aktuellen Kanal kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste into the current channel</source>
        <translation>In den aktuellen Kanal einfügen</translation>
    </message>
    <message>
        <source>Radio &amp;Backups...</source>
        <translation>Si&amp;cherungen des Funkgeräts...</translation>
    </message>
    <message>
        <source>&amp;Back Up Before Writing</source>
        <translation>Vor dem Schreiben s&amp;ichern</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>Ausgewählte Kanäle än&amp;dern...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>&amp;Spalten</translation>
    </message>
</context>
<context>
    <name>larkspur::MenuPage</name>
    <message>
        <source>Menu settings</source>
        <translation>Menüeinstellungen</translation>
    </message>
    <message>
        <source>Menu A/B</source>
        <translation>Menü A/B</translation>
    </message>
    <message>
        <source>Menu %1</source>
        <translation>Menü %1</translation>
    </message>
    <message>
        <source>DTMF memory channel</source>
        <translation>DTMF-Speicherkanal</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1 Kan.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Call sign</source>
        <translation>Rufzeichen</translation>
    </message>
</context>
<context>
    <name>larkspur::ModelText</name>
    <message>
        <source>Frequency is rounded.</source>
        <translation>Die Frequenz wurde gerundet.</translation>
    </message>
    <message>
        <source>Invalid Frequency.
Please check and try again.</source>
        <translation>Ungültige Frequenz.
Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Invalid Reverse Function.
Please check and try again.</source>
        <translation>Umkehrfunktion ungültig.
Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Invalid channel Number.
Please check and try again.</source>
        <translation>Ungültige Kanalnummer.
Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>The contents has been changed.
Do you want to change?</source>
        <translation>Der Inhalt wurde geändert.
Möchten Sie die Änderung übernehmen?</translation>
    </message>
    <message>
        <source>The contents has been changed.
Do you want to change? </source>
        <translation>Der Inhalt wurde geändert.
Möchten Sie die Änderung übernehmen? </translation>
    </message>
    <message>
        <source>Invalid character.
Please check and try again.</source>
        <translation>Ungültiges Zeichen.
Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>RX-Freq.</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>TX-Freq.</translation>
    </message>
    <message>
        <source>Open Freq.</source>
        <translation>Startfreq.</translation>
    </message>
    <message>
        <source>Close Freq.</source>
        <translation>Endfreq.</translation>
    </message>
    <message>
        <source>-7.6MHz Shift</source>
        <translation>Abl. -7.6MHz</translation>
    </message>
    <message>
        <source>-6MHz Shift</source>
        <translation>Abl. -6MHz</translation>
    </message>
    <message>
        <source>File Open error.</source>
        <translation>Fehler beim Öffnen der Datei.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <source>The radio holds what was written.</source>
        <translation>Das Funkgerät enthält, was geschrieben wurde.</translation>
    </message>
    <message>
        <source>The radio could not be read back, so what it holds is not verified.</source>
        <translation>Das Funkgerät konnte nicht zurückgelesen werden; sein Inhalt ist daher nicht geprüft.</translation>
    </message>
    <message>
        <source>COM port is invalid.
Please check and try again.</source>
        <translation>Der COM-Port ist ungültig.
Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Communication timeout error.</source>
        <translation>Zeitüberschreitung bei der Kommunikation.</translation>
    </message>
    <message>
        <source>The radio is invalid.
Please check and try again.</source>
        <translation>Das Funkgerät ist ungültig.
Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Do you want to write the data to the radio?</source>
        <translation>Möchten Sie die Daten in das Funkgerät schreiben?</translation>
    </message>
    <message>
        <source>The write did not start: the radio could not be read into a backup. The radio was not changed.</source>
        <translation>Das Schreiben hat nicht begonnen: Das Funkgerät konnte nicht in eine Sicherung gelesen werden. Das Funkgerät wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The write did not start: no backup of the radio could be kept. The radio was not changed.</source>
        <translation>Das Schreiben hat nicht begonnen: Es konnte keine Sicherung des Funkgeräts angelegt werden. Das Funkgerät wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Leeren Kanal einfügen</translation>
    </message>
    <message>
        <source>Delete and Move Up</source>
        <translation>Löschen und hochrücken</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Change 1 Channel</source>
        <translation>1 Kanal ändern</translation>
    </message>
    <message>
        <source>Change %1 Channels</source>
        <translation>%1 Kanäle ändern</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Menu A %1</source>
        <translation>Menü A %1</translation>
    </message>
    <message>
        <source>Menu B %1</source>
        <translation>Menü B %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Read from Radio</source>
        <translation>Aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>No such folder: "%1".</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Permission denied: this user may not write "%1".</source>
        <translation>Zugriff verweigert: Dieser Benutzer darf „%1“ nicht schreiben.</translation>
    </message>
    <message>
        <source>Disk full: there is no room for "%1"; a file of that name is as it was.</source>
        <translation>Datenträger voll: Für „%1“ ist kein Platz; eine Datei dieses Namens bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Read-only file system: "%1" cannot be written.</source>
        <translation>Schreibgeschütztes Dateisystem: „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>"%1" is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <source>"%1" is not a plain file.</source>
        <translation>„%1“ ist keine normale Datei.</translation>
    </message>
    <message>
        <source>%1: "%2".</source>
        <translation>%1: „%2“.</translation>
    </message>
    <message>
        <source>No such file: "%1".</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Permission denied: this user may not read "%1".</source>
        <translation>Zugriff verweigert: Dieser Benutzer darf „%1“ nicht lesen.</translation>
    </message>
    <message>
        <source>%1: "%2" cannot be read.</source>
        <translation>%1: „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>"%1" holds no channel data.</source>
        <translation>„%1“ enthält keine Kanaldaten.</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>Die Seiten konnten nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>No folder for backups: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Kein Ordner für Sicherungen: Weder XDG_DATA_HOME noch HOME ist gesetzt.</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be made: %2.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Alles lesen</translation>
    </message>
    <message>
        <source>Read Memory</source>
        <translation>Speicher lesen</translation>
    </message>
    <message>
        <source>Read Menu</source>
        <translation>Menü lesen</translation>
    </message>
    <message>
        <source>Write All</source>
        <translation>Alles schreiben</translation>
    </message>
    <message>
        <source>Write Memory</source>
        <translation>Speicher schreiben</translation>
    </message>
    <message>
        <source>Write Menu</source>
        <translation>Menü schreiben</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 cancelled after %2</source>
        <translation>%1 nach %2 abgebrochen</translation>
    </message>
    <message>
        <source>%1 failed after %2: %3</source>
        <translation>%1 nach %2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>%1 channels, both menus</source>
        <translation>%1 Kanäle, beide Menüs</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>the radio did not answer</source>
        <translation>das Funkgerät hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the radio is of another type than the document</source>
        <translation>das Funkgerät ist von anderem Typ als das Dokument</translation>
    </message>
    <message>
        <source>the radio is not one this program knows</source>
        <translation>dieses Funkgerät kennt das Programm nicht</translation>
    </message>
    <message>
        <source>the radio sent an unexpected answer</source>
        <translation>das Funkgerät hat unerwartet geantwortet</translation>
    </message>
    <message>
        <source>the port could not be opened</source>
        <translation>der Port ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>the serial line failed</source>
        <translation>die serielle Leitung ist ausgefallen</translation>
    </message>
    <message>
        <source>the document holds text the radio cannot take; nothing was sent</source>
        <translation>das Dokument enthält Text, den das Funkgerät nicht annimmt; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The read stopped at channel %1 of %2.</source>
        <translation>Das Lesen endete bei Kanal %1 von %2.</translation>
    </message>
    <message>
        <source>The read stopped in Menu A.</source>
        <translation>Das Lesen endete in Menü A.</translation>
    </message>
    <message>
        <source>The read stopped in Menu B.</source>
        <translation>Das Lesen endete in Menü B.</translation>
    </message>
    <message>
        <source>The read stopped before the first menu.</source>
        <translation>Das Lesen endete vor dem ersten Menü.</translation>
    </message>
    <message>
        <source>The read stopped before the first channel.</source>
        <translation>Das Lesen endete vor dem ersten Kanal.</translation>
    </message>
    <message>
        <source>The document is unchanged. %1</source>
        <translation>Das Dokument ist unverändert. %1</translation>
    </message>
    <message>
        <source>The radio was not changed.</source>
        <translation>Das Funkgerät wurde nicht verändert.</translation>
    </message>
    <message>
        <source>From %1 on the radio keeps what it held before.</source>
        <translation>Ab %1 behält das Funkgerät seinen bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>The radio holds the document's %1.</source>
        <translation>Das Funkgerät enthält aus dem Dokument: %1.</translation>
    </message>
    <message>
        <source>The radio holds the document's %1; from %2 on it keeps what it held before.</source>
        <translation>Das Funkgerät enthält aus dem Dokument: %1; ab %2 behält es seinen bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>%1 Of channel %2 only the receive side was written.</source>
        <translation>%1 Von Kanal %2 wurde nur die Empfangsseite geschrieben.</translation>
    </message>
    <message>
        <source>channels %1 to %2</source>
        <translation>Kanäle %1 bis %2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>both menus</source>
        <translation>beide Menüs</translation>
    </message>
    <message>
        <source>Menu A</source>
        <translation>Menü A</translation>
    </message>
    <message>
        <source>Menu B</source>
        <translation>Menü B</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>row %1 entry %2</source>
        <translation>Zeile %1, Eintrag %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 an %2.</translation>
    </message>
    <message>
        <source>Memory channels</source>
        <translation>Speicherkanäle</translation>
    </message>
    <message>
        <source>Both menus</source>
        <translation>Beide Menüs</translation>
    </message>
    <message>
        <source>Memory channels and both menus</source>
        <translation>Speicherkanäle und beide Menüs</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>channel %1:</source>
        <translation>Kanal %1:</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>Kanal %1: %2</translation>
    </message>
    <message>
        <source>Menu A %1:</source>
        <translation>Menü A %1:</translation>
    </message>
    <message>
        <source>Menu B %1:</source>
        <translation>Menü B %1:</translation>
    </message>
    <message>
        <source>comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>lock-out</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>tone type</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>Umkehr</translation>
    </message>
    <message>
        <source>shift</source>
        <translation>Ablagerichtung</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>transmit frequency</source>
        <translation>Sendefrequenz</translation>
    </message>
    <message>
        <source>transmit mode</source>
        <translation>Sende-Betriebsart</translation>
    </message>
    <message>
        <source>transmit step</source>
        <translation>Sende-Schrittweite</translation>
    </message>
    <message>
        <source>receive record</source>
        <translation>Empfangsdatensatz</translation>
    </message>
    <message>
        <source>transmit record</source>
        <translation>Sendedatensatz</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>special minus</source>
        <translation>Sonder-Minus</translation>
    </message>
</context>
<context>
    <name>larkspur::PortDiagnosis</name>
    <message>
        <source>this program</source>
        <translation>dieses Programm</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source> There is no serial device on this computer.</source>
        <translation> Auf diesem Computer gibt es kein serielles Gerät.</translation>
    </message>
    <message>
        <source> Serial devices present: %1.</source>
        <translation> Vorhandene serielle Geräte: %1.</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a device of another kind</source>
        <translation>ein Gerät anderer Art</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2 yet: it was added to the device's group "%3" after this session began. Log out and log in again.</source>
        <translation>Ihr Konto (%1) darf %2 noch nicht öffnen: Es wurde nach Beginn dieser Sitzung zur Gruppe „%3“ des Geräts hinzugefügt. Ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2: the device belongs to the group "%3", and your account is not in it. Add it (sudo usermod -aG %3 %1), then log out and log in again.</source>
        <translation>Ihr Konto (%1) darf %2 nicht öffnen: Das Gerät gehört der Gruppe „%3“, und Ihr Konto ist nicht darin. Fügen Sie es hinzu (sudo usermod -aG %3 %1), dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2: its permissions (mode %3, owner %4, group "%5") do not allow it.</source>
        <translation>Ihr Konto (%1) darf %2 nicht öffnen: Die Rechte (Modus %3, Besitzer %4, Gruppe „%5“) erlauben es nicht.</translation>
    </message>
    <message>
        <source>%1 stands for no device.</source>
        <translation>%1 steht für kein Gerät.</translation>
    </message>
    <message>
        <source>%1 does not exist: the radio's cable or its USB adapter may be unplugged.</source>
        <translation>%1 existiert nicht: Das Kabel des Funkgeräts oder sein USB-Adapter ist vielleicht nicht eingesteckt.</translation>
    </message>
    <message>
        <source>Your account (%1) may not reach %2: a folder on its path is closed to it.</source>
        <translation>Ihr Konto (%1) kann %2 nicht erreichen: Ein Ordner auf dem Pfad ist für es gesperrt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a serial line: it is %2.</source>
        <translation>%1 ist keine serielle Leitung: Es ist %2.</translation>
    </message>
    <message>
        <source>%1 is there, but no serial hardware answers behind it: the adapter may be unplugged.</source>
        <translation>%1 ist vorhanden, aber keine serielle Hardware antwortet dahinter: Der Adapter ist vielleicht nicht eingesteckt.</translation>
    </message>
    <message>
        <source>%1 can be opened now.</source>
        <translation>%1 kann jetzt geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 is in use by another program%2. Close it and try again.</source>
        <translation>%1 wird von einem anderen Programm benutzt%2. Dieses schließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>, which cannot be seen from your account</source>
        <translation>, das von Ihrem Konto aus nicht sichtbar ist</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program and try again.</source>
        <translation>%1 wird von %2 benutzt. Dieses Programm schließen und erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>larkspur::PortMenu</name>
    <message>
        <source>&amp;Assign Device…</source>
        <translation>Gerät &amp;zuweisen…</translation>
    </message>
    <message>
        <source>Choose the serial device a COM port stands for</source>
        <translation>Das serielle Gerät wählen, für das ein COM-Port steht</translation>
    </message>
</context>
<context>
    <name>larkspur::PrintCommand</name>
    <message>
        <source>There is no default printer.

To print without a printer set up here, choose File &gt; Export PDF... and print or send the PDF file it writes.</source>
        <translation>Es gibt keinen Standarddrucker.

Um ohne hier eingerichteten Drucker zu drucken, Datei &gt; PDF exportieren... wählen und die erzeugte PDF-Datei drucken oder versenden.</translation>
    </message>
    <message>
        <source>The print job could not be started.</source>
        <translation>Der Druckauftrag konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Memory Channel</source>
        <translation>Speicherkanal</translation>
    </message>
    <message>
        <source>Menu A</source>
        <translation>Menü A</translation>
    </message>
    <message>
        <source>Menu B</source>
        <translation>Menü B</translation>
    </message>
</context>
<context>
    <name>larkspur::Prompts</name>
    <message>
        <source>LARKSPUR Files(*.lkp)</source>
        <translation>LARKSPUR-Dateien(*.lkp)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>Kanallisten (*.csv)</translation>
    </message>
</context>
<context>
    <name>larkspur::RadioCommands</name>
    <message>
        <source>not verified</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
    <message>
        <source>The radio does not hold what was written: %1 difference(s), each from the written value to the radio's:</source>
        <translation>Das Funkgerät enthält nicht, was geschrieben wurde: %1 Unterschied(e), jeweils vom geschriebenen Wert zum Wert im Funkgerät:</translation>
    </message>
    <message>
        <source>The document and the radio hold the same.</source>
        <translation>Das Dokument und das Funkgerät enthalten dasselbe.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and the radio, each from the document's value to the radio's:</source>
        <translation>%1 Unterschied(e) zwischen dem Dokument und dem Funkgerät, jeweils vom Wert des Dokuments zum Wert im Funkgerät:</translation>
    </message>
    <message>
        <source>no backup kept: %1</source>
        <translation>keine Sicherung angelegt: %1</translation>
    </message>
    <message>
        <source>the radio holds 1200 MHz channels: Radio &gt; 1200MHz Unit is now on</source>
        <translation>das Funkgerät hat 1200-MHz-Kanäle: Funkgerät &gt; 1200-MHz-Einheit ist jetzt an</translation>
    </message>
</context>
<context>
    <name>larkspur::ReadWindow</name>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Reading data from the Radio.</source>
        <translation>Funkgerät wird gelesen.</translation>
    </message>
</context>
<context>
    <name>larkspur::RecentFilesMenu</name>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
</context>
<context>
    <name>larkspur::RegionDialog</name>
    <message>
        <source>RQ-880/D880 (The Americas)</source>
        <translation>RQ-880/D880 (Amerika)</translation>
    </message>
    <message>
        <source>RQ-880/D880 (Europe)</source>
        <translation>RQ-880/D880 (Europa)</translation>
    </message>
    <message>
        <source>RQ-880/D880 (Spain)</source>
        <translation>RQ-880/D880 (Spanien)</translation>
    </message>
    <message>
        <source>RQ-880 (Japan)</source>
        <translation>RQ-880 (Japan)</translation>
    </message>
    <message>
        <source>1200MHz Unit</source>
        <translation>1200-MHz-Einheit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>larkspur::ReportDialog</name>
    <message>
        <source>Co&amp;py All</source>
        <translation>Alles ko&amp;pieren</translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation>Alle Zeilen kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>&amp;Differences:</source>
        <translation>&amp;Unterschiede:</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>&amp;Channels that kept their own values:</source>
        <translation>&amp;Kanäle, die ihre eigenen Werte behielten:</translation>
    </message>
    <message>
        <source>Channels that kept their own values</source>
        <translation>Kanäle, die ihre eigenen Werte behielten</translation>
    </message>
    <message>
        <source>&amp;Replaced channels, refused rows and warnings:</source>
        <translation>&amp;Ersetzte Kanäle, abgelehnte Zeilen und Warnungen:</translation>
    </message>
    <message>
        <source>Replaced channels, refused rows and warnings</source>
        <translation>Ersetzte Kanäle, abgelehnte Zeilen und Warnungen</translation>
    </message>
</context>
<context>
    <name>larkspur::SerialDevices</name>
    <message>
        <source>serial %1</source>
        <translation>Seriennr. %1</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>larkspur::SortDialog</name>
    <message>
        <source>Rx Frequency</source>
        <translation>RX-Freq.</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Memory Channel Sort</source>
        <translation>Speicherkanäle sortieren</translation>
    </message>
</context>
<context>
    <name>larkspur::SplashScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
</context>
<context>
    <name>larkspur::TransferTexts</name>
    <message>
        <source>%1 is invalid.
Please check comport status.</source>
        <translation>%1 ist ungültig.
Bitte den Zustand des COM-Ports prüfen.</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM-Port</translation>
    </message>
</context>
<context>
    <name>larkspur::TransferWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>larkspur::WriteWindow</name>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Writing data to the Radio.</source>
        <translation>Funkgerät wird beschrieben.</translation>
    </message>
    <message>
        <source>Write From Channel %1</source>
        <translation>Ab Kanal %1 schreiben</translation>
    </message>
</context>
</TS>
