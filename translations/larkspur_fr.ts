<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>KeptValuesReport</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Sens du décalage</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>Code DCS</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <source>its frequency would have to move into the band or onto the step</source>
        <translation>sa fréquence devrait être déplacée dans la bande ou sur le pas</translation>
    </message>
    <message>
        <source>its mode has no such step</source>
        <translation>son mode n'a pas ce pas</translation>
    </message>
    <message>
        <source>its band or mode offers no such shift</source>
        <translation>sa bande ou son mode n'offre pas ce décalage</translation>
    </message>
    <message>
        <source>Reverse needs an FM channel with a repeater shift</source>
        <translation>Inverse demande un canal FM avec décalage relais</translation>
    </message>
    <message>
        <source>reversed, it would transmit outside the band</source>
        <translation>inversé, il émettrait hors de la bande</translation>
    </message>
    <message>
        <source>the value is not in its list</source>
        <translation>la valeur n'est pas dans sa liste</translation>
    </message>
    <message>
        <source>its own frequency or Reverse needs the channel editor's correction first</source>
        <translation>sa propre fréquence ou Inverse doit d'abord être corrigée dans l'éditeur de canal</translation>
    </message>
    <message>
        <source>1 channel changed. These channels kept a value of their own:</source>
        <translation>1 canal modifié. Ces canaux ont gardé une valeur propre :</translation>
    </message>
    <message>
        <source>%1 channels changed. These channels kept a value of their own:</source>
        <translation>%1 canaux modifiés. Ces canaux ont gardé une valeur propre :</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The %1 channels do not fit before the program-scan channels 290-299: from channel %2 on, %3 fit. Nothing was pasted.</source>
        <translation>Les %1 canaux ne tiennent pas avant les canaux de balayage programmé 290-299 : à partir du canal %2, %3 y tiennent. Rien n'a été collé.</translation>
    </message>
    <message>
        <source>The %1 channels do not fit in the program-scan channels: from channel %2 on, %3 fit. Nothing was pasted.</source>
        <translation>Les %1 canaux ne tiennent pas dans les canaux de balayage programmé : à partir du canal %2, %3 y tiennent. Rien n'a été collé.</translation>
    </message>
    <message>
        <source>Channel %1 is a program-scan channel: it takes only a channel with both scan edges in one band. Nothing was pasted.</source>
        <translation>Le canal %1 est un canal de balayage programmé : il n'accepte qu'un canal dont les deux limites de balayage sont dans la même bande. Rien n'a été collé.</translation>
    </message>
    <message>
        <source>There is no channel to paste.</source>
        <translation>Il n'y a aucun canal à coller.</translation>
    </message>
</context>
<context>
    <name>larkspur::AboutBox</name>
    <message>
        <source>About LARKSPUR</source>
        <translation>À propos de LARKSPUR</translation>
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
        <translation>(C) NORVELL  Tous droits réservés.</translation>
    </message>
    <message>
        <source>Chanwright for the RQ-880(X)/D880</source>
        <translation>Chanwright pour RQ-880(X)/D880</translation>
    </message>
</context>
<context>
    <name>larkspur::AssignDeviceDialog</name>
    <message>
        <source>%1 stands for %2 in this run (LARKSPUR_DEVICES); an assignment is used from the next start.</source>
        <translation>%1 désigne %2 pendant cette exécution (LARKSPUR_DEVICES) ; une attribution s'applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 stands for the assigned device %2.</source>
        <translation>%1 désigne le périphérique attribué %2.</translation>
    </message>
    <message>
        <source>%1 stands for its default device, %2.</source>
        <translation>%1 désigne son périphérique par défaut, %2.</translation>
    </message>
    <message>
        <source>Serial &amp;devices found:</source>
        <translation>Périphériques série &amp;trouvés :</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Attribuer</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>Utiliser le &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Actualis&amp;er</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Other Device…</source>
        <translation>A&amp;utre périphérique…</translation>
    </message>
    <message>
        <source>Device &amp;path:</source>
        <translation>&amp;Chemin du périphérique :</translation>
    </message>
    <message>
        <source>Assign Device</source>
        <translation>Attribuer un périphérique</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nom stable</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>The chosen device is stored for the port, by its stable name where it has one</source>
        <translation>Le périphérique choisi est enregistré pour le port, sous son nom stable s'il en a un</translation>
    </message>
    <message>
        <source>Serial devices found</source>
        <translation>Périphériques série trouvés</translation>
    </message>
    <message>
        <source>The port stands for its default device again</source>
        <translation>Le port désigne à nouveau son périphérique par défaut</translation>
    </message>
    <message>
        <source>List the serial devices again</source>
        <translation>Lister à nouveau les périphériques série</translation>
    </message>
    <message>
        <source>Type the path of a device the list does not show</source>
        <translation>Saisir le chemin d'un périphérique absent de la liste</translation>
    </message>
    <message>
        <source>/dev/rfcomm0, or the link a simulated radio made</source>
        <translation>/dev/rfcomm0, ou le lien créé par une radio simulée</translation>
    </message>
    <message>
        <source>Device path</source>
        <translation>Chemin du périphérique</translation>
    </message>
    <message>
        <source>A device is stored by its stable name where it has one, so the port keeps its cable in any USB socket.</source>
        <translation>Un périphérique est enregistré sous son nom stable s'il en a un : le port garde ainsi son câble sur n'importe quelle prise USB.</translation>
    </message>
    <message>
        <source>No serial devices found. Plug in the radio's cable and choose Refresh.</source>
        <translation>Aucun périphérique série trouvé. Branchez le câble de la radio et choisissez Actualiser.</translation>
    </message>
    <message>
        <source>Type the path of the device for %1, such as /dev/rfcomm0.</source>
        <translation>Saisissez le chemin du périphérique pour %1, par exemple /dev/rfcomm0.</translation>
    </message>
    <message>
        <source>"%1" is not a device path: a device path starts with "/", such as /dev/rfcomm0.</source>
        <translation>« %1 » n'est pas un chemin de périphérique : un chemin de périphérique commence par « / », par exemple /dev/rfcomm0.</translation>
    </message>
    <message>
        <source>%1 was not assigned to %2.

%3</source>
        <translation>%1 n'a pas été attribué à %2.

%3</translation>
    </message>
    <message>
        <source>%1

Assign %2 to %3 all the same?</source>
        <translation>%1

Attribuer quand même %2 à %3 ?</translation>
    </message>
</context>
<context>
    <name>larkspur::BackupCommands</name>
    <message>
        <source>The document and the backup of %1 hold the same.</source>
        <translation>Le document et la sauvegarde du %1 contiennent la même chose.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and the backup of %2, each from the document's value to the backup's:</source>
        <translation>%1 différence(s) entre le document et la sauvegarde du %2, chacune de la valeur du document à celle de la sauvegarde :</translation>
    </message>
</context>
<context>
    <name>larkspur::BackupsWindow</name>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Radio Backups</source>
        <translation>Sauvegardes de la radio</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>Sauve&amp;gardes, la plus récente d'abord :</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Type de radio</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Write Followed</source>
        <translation>Écriture ensuite</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of every read</source>
        <translation>&amp;Conserver une sauvegarde de chaque lecture</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Compare With &amp;Document</source>
        <translation>Comparer avec le &amp;document</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>Every read that completes is kept in %1.</source>
        <translation>Chaque lecture terminée est conservée dans %1.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>larkspur::ChangeChannelsDialog</name>
    <message>
        <source>Change Selected Channels</source>
        <translation>Modifier les canaux sélectionnés</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>Plus Shift</source>
        <translation>Décalage +</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>Décalage −</translation>
    </message>
    <message>
        <source>-7.6MHz / -6MHz Shift</source>
        <translation>Décalage -7.6MHz / -6MHz</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>No Tone</source>
        <translation>Sans tonalité</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Pas</translation>
    </message>
    <message>
        <source>S&amp;hift</source>
        <translation>&amp;Décalage</translation>
    </message>
    <message>
        <source>O&amp;ffset (kHz)</source>
        <translation>Valeur du décala&amp;ge (kHz)</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Inverse</translation>
    </message>
    <message>
        <source>T&amp;one</source>
        <translation>&amp;Tonalité</translation>
    </message>
    <message>
        <source>&amp;DCS Code</source>
        <translation>Code D&amp;CS</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>G&amp;roupe</translation>
    </message>
    <message>
        <source>&amp;Lock Out</source>
        <translation>E&amp;xclure</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Fréquence de la tonalité</translation>
    </message>
    <message>
        <source>Tick each field to set in the selected channel.</source>
        <translation>Cochez chaque champ à régler dans le canal sélectionné.</translation>
    </message>
    <message>
        <source>Tick each field to set in the %1 selected channels; empty channels are passed over.</source>
        <translation>Cochez chaque champ à régler dans les %1 canaux sélectionnés ; les canaux vides sont ignorés.</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelEditor</name>
    <message>
        <source>Plus Shift</source>
        <translation>Décalage +</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>Décalage −</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <source>Memory Channel</source>
        <translation>Canal mémoire</translation>
    </message>
    <message>
        <source>Memory Channel Number</source>
        <translation>Numéro de canal</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canal suivant</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal précédent</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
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
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Tone/CTCSS/DCS</source>
        <translation>Tonalité/CTCSS/DCS</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>Fréq. tonalité</translation>
    </message>
    <message>
        <source>CTCSS Frequency</source>
        <translation>Fréq. CTCSS</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>Code DCS</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Memory Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelGrid</name>
    <message>
        <source>Memory channels</source>
        <translation>Canaux mémoire</translation>
    </message>
    <message>
        <source>Enter edits the channel; the Menu key or Shift+F10 opens its commands</source>
        <translation>Entrée modifie le canal ; la touche Menu ou Maj+F10 ouvre ses commandes</translation>
    </message>
    <message>
        <source>%1 channels selected</source>
        <translation>%1 canaux sélectionnés</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelGridModel</name>
    <message>
        <source> ch.</source>
        <translation> Can.</translation>
    </message>
    <message>
        <source> Group</source>
        <translation> Groupe</translation>
    </message>
    <message>
        <source> Rx (Open) Freq.</source>
        <translation> Fréq. RX (début)</translation>
    </message>
    <message>
        <source> Mode</source>
        <translation> Mode</translation>
    </message>
    <message>
        <source> Tx (Close) Freq.</source>
        <translation> Fréq. TX (fin)</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>réception seule</translation>
    </message>
    <message>
        <source> Shift</source>
        <translation> Décalage</translation>
    </message>
    <message>
        <source> Offset</source>
        <translation> Écart</translation>
    </message>
    <message>
        <source> Tone</source>
        <translation> Tonalité</translation>
    </message>
    <message>
        <source> Step</source>
        <translation> Pas</translation>
    </message>
    <message>
        <source> Lockout</source>
        <translation> Ignoré</translation>
    </message>
    <message>
        <source> Transmits on</source>
        <translation> Émet sur</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <translation>&amp;Décalage</translation>
    </message>
    <message>
        <source>&amp;Offset</source>
        <translation>É&amp;cart</translation>
    </message>
    <message>
        <source>&amp;Tone</source>
        <translation>&amp;Tonalité</translation>
    </message>
    <message>
        <source>St&amp;ep</source>
        <translation>&amp;Pas</translation>
    </message>
    <message>
        <source>&amp;Lockout</source>
        <translation>&amp;Ignoré</translation>
    </message>
    <message>
        <source>Transmits o&amp;n</source>
        <translation>É&amp;met sur</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelListCommands</name>
    <message>
        <source>The channel list cannot be read: %1.</source>
        <translation>La liste de canaux ne peut pas être lue : %1.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.

</source>
        <translation>Le fichier PDF n'a pas pu être écrit.

</translation>
    </message>
</context>
<context>
    <name>larkspur::CompareCommands</name>
    <message>
        <source>The document and "%1" hold the same.</source>
        <translation>Le document et « %1 » contiennent la même chose.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and "%2", each from the document's value to the file's:</source>
        <translation>%1 différence(s) entre le document et « %2 », chacune de la valeur du document à celle du fichier :</translation>
    </message>
</context>
<context>
    <name>larkspur::EditCommands</name>
    <message>
        <source>Not found.</source>
        <translation>Introuvable.</translation>
    </message>
    <message>
        <source>The program-scan channels 290-299 keep their places.</source>
        <translation>Les canaux de balayage programmé 290-299 gardent leur place.</translation>
    </message>
    <message>
        <source>No empty channel follows before channel 290.</source>
        <translation>Aucun canal vide ne suit avant le canal 290.</translation>
    </message>
    <message>
        <source>Channel 000 cannot move up.</source>
        <translation>Le canal 000 ne peut pas monter.</translation>
    </message>
    <message>
        <source>Channel 289 cannot move down.</source>
        <translation>Le canal 289 ne peut pas descendre.</translation>
    </message>
    <message>
        <source>No channel is selected.</source>
        <translation>Aucun canal n'est sélectionné.</translation>
    </message>
    <message>
        <source>1 channel changed.</source>
        <translation>1 canal modifié.</translation>
    </message>
    <message>
        <source>%1 channels changed.</source>
        <translation>%1 canaux modifiés.</translation>
    </message>
</context>
<context>
    <name>larkspur::FileCommands</name>
    <message>
        <source> Open it anyway?</source>
        <translation> L'ouvrir quand même ?</translation>
    </message>
    <message>
        <source>Data is changed.
Do you want to save the changes?</source>
        <translation>Les données ont été modifiées.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>larkspur::FindDialog</name>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Find Channel</source>
        <translation>Rechercher un canal</translation>
    </message>
    <message>
        <source>Name or &amp;frequency (MHz):</source>
        <translation>Nom ou &amp;fréquence (MHz) :</translation>
    </message>
</context>
<context>
    <name>larkspur::ImportReport</name>
    <message>
        <source>%1 channel(s) can be imported, %2 of them in place of channels in use.
%3 row(s) refused, %4 warning(s).
</source>
        <translation>%1 canal(aux) peuvent être importés, dont %2 à la place de canaux occupés.
%3 ligne(s) refusée(s), %4 avertissement(s).
</translation>
    </message>
    <message>
        <source>Nothing can be imported.</source>
        <translation>Rien ne peut être importé.</translation>
    </message>
    <message>
        <source>Import the channels into the document?</source>
        <translation>Importer les canaux dans le document ?</translation>
    </message>
    <message>
        <source>channel %1 is replaced by line %2</source>
        <translation>le canal %1 est remplacé par la ligne %2</translation>
    </message>
    <message>
        <source>channel %1 "%2" is replaced by line %3</source>
        <translation>le canal %1 « %2 » est remplacé par la ligne %3</translation>
    </message>
    <message>
        <source>at the list's own locations</source>
        <translation>aux emplacements de la liste</translation>
    </message>
    <message>
        <source>from the current channel on (%1)</source>
        <translation>à partir du canal actuel (%1)</translation>
    </message>
    <message>
        <source>into empty channels only</source>
        <translation>dans les canaux vides seulement</translation>
    </message>
    <message>
        <source>The %1 channel(s) do not fit before the program-scan channels 290-299: from channel %2 on, %3 fit.</source>
        <translation>Les %1 canal(aux) ne tiennent pas avant les canaux de balayage programmé 290-299 : à partir du canal %2, %3 y tiennent.</translation>
    </message>
    <message>
        <source>The %1 channel(s) do not fit into the empty channels: %2 of the channels 000-289 are empty.</source>
        <translation>Les %1 canal(aux) ne tiennent pas dans les canaux vides : %2 des canaux 000-289 sont vides.</translation>
    </message>
    <message>
        <source>The list's program-scan channel %1 keeps its place, and that channel is in use.</source>
        <translation>Le canal de balayage programmé %1 de la liste garde sa place, et ce canal est occupé.</translation>
    </message>
    <message>
        <source>%1 channel(s) read, %2 row(s) refused, %3 warning(s).
</source>
        <translation>%1 canal(aux) lu(s), %2 ligne(s) refusée(s), %3 avertissement(s).
</translation>
    </message>
    <message>
        <source>P&amp;lace the channels:</source>
        <translation>Emp&amp;lacement des canaux :</translation>
    </message>
</context>
<context>
    <name>larkspur::LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Changer la langue de l'application</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Language of LARKSPUR:</source>
        <translation>&amp;Langue de LARKSPUR :</translation>
    </message>
    <message>
        <source>LARKSPUR speaks the chosen language from its next start on.</source>
        <translation>LARKSPUR utilisera la langue choisie à partir du prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>larkspur::MainWindow</name>
    <message>
        <source>%1 channels selected</source>
        <translation>%1 canaux sélectionnés</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Compare &amp;With File…</source>
        <translation>Comparer avec un fic&amp;hier…</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer CSV...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter CSV...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Mémoire</translation>
    </message>
    <message>
        <source>M&amp;enu</source>
        <translation>M&amp;enu</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>&amp;Vérifier après écriture</translation>
    </message>
    <message>
        <source>&amp;Compare With Radio…</source>
        <translation>Co&amp;mparer avec la radio…</translation>
    </message>
    <message>
        <source>&amp;1200MHz Unit</source>
        <translation>Unité &amp;1200 MHz</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Memory channel &amp;Sort...</source>
        <translation>Tri&amp;er les canaux mémoire...</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <translation>Changer la &amp;langue de l'application...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le suiva&amp;nt</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>&amp;Insérer un canal vide</translation>
    </message>
    <message>
        <source>Delete &amp;and Move Up</source>
        <translation>Supprimer et remon&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>É&amp;crire</translation>
    </message>
    <message>
        <source>&amp;Port Select</source>
        <translation>Choix du &amp;port</translation>
    </message>
    <message>
        <source>Port &amp;Speed</source>
        <translation>Vi&amp;tesse du port</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Shift and reverse</source>
        <translation>Décalage et inverse</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Start a new channel file</source>
        <translation>Commencer un nouveau fichier de canaux</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open a channel file</source>
        <translation>Ouvrir un fichier de canaux</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the channel file</source>
        <translation>Enregistrer le fichier de canaux</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the channels and menus</source>
        <translation>Imprimer les canaux et les menus</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Read all channels and menus from the radio</source>
        <translation>Lire tous les canaux et menus de la radio</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Write all channels and menus to the radio</source>
        <translation>Écrire tous les canaux et menus dans la radio</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut the current channel</source>
        <translation>Couper le canal actuel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the current channel</source>
        <translation>Copier le canal actuel</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste into the current channel</source>
        <translation>Coller dans le canal actuel</translation>
    </message>
    <message>
        <source>Radio &amp;Backups...</source>
        <translation>Sauve&amp;gardes de la radio...</translation>
    </message>
    <message>
        <source>&amp;Back Up Before Writing</source>
        <translation>&amp;Sauvegarder avant d'écrire</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>Modi&amp;fier les canaux sélectionnés...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>Co&amp;lonnes</translation>
    </message>
</context>
<context>
    <name>larkspur::MenuPage</name>
    <message>
        <source>Menu settings</source>
        <translation>Réglages du menu</translation>
    </message>
    <message>
        <source>Menu A/B</source>
        <translation>Menu A/B</translation>
    </message>
    <message>
        <source>Menu %1</source>
        <translation>Menu %1</translation>
    </message>
    <message>
        <source>DTMF memory channel</source>
        <translation>Canal mémoire DTMF</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Call sign</source>
        <translation>Indicatif</translation>
    </message>
</context>
<context>
    <name>larkspur::ModelText</name>
    <message>
        <source>Frequency is rounded.</source>
        <translation>La fréquence a été arrondie.</translation>
    </message>
    <message>
        <source>Invalid Frequency.
Please check and try again.</source>
        <translation>Fréquence non valide.
Vérifiez et réessayez.</translation>
    </message>
    <message>
        <source>Invalid Reverse Function.
Please check and try again.</source>
        <translation>Fonction inverse non valide.
Vérifiez et réessayez.</translation>
    </message>
    <message>
        <source>Invalid channel Number.
Please check and try again.</source>
        <translation>Numéro de canal non valide.
Vérifiez et réessayez.</translation>
    </message>
    <message>
        <source>The contents has been changed.
Do you want to change?</source>
        <translation>Le contenu a été modifié.
Voulez-vous appliquer la modification ?</translation>
    </message>
    <message>
        <source>The contents has been changed.
Do you want to change? </source>
        <translation>Le contenu a été modifié.
Voulez-vous appliquer la modification ? </translation>
    </message>
    <message>
        <source>Invalid character.
Please check and try again.</source>
        <translation>Caractère non valide.
Vérifiez et réessayez.</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>Fréq. RX</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>Fréq. TX</translation>
    </message>
    <message>
        <source>Open Freq.</source>
        <translation>Fréq. début</translation>
    </message>
    <message>
        <source>Close Freq.</source>
        <translation>Fréq. fin</translation>
    </message>
    <message>
        <source>-7.6MHz Shift</source>
        <translation>Déc. -7.6MHz</translation>
    </message>
    <message>
        <source>-6MHz Shift</source>
        <translation>Déc. -6MHz</translation>
    </message>
    <message>
        <source>File Open error.</source>
        <translation>Erreur d'ouverture du fichier.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Aucune différence.</translation>
    </message>
    <message>
        <source>The radio holds what was written.</source>
        <translation>La radio contient ce qui a été écrit.</translation>
    </message>
    <message>
        <source>The radio could not be read back, so what it holds is not verified.</source>
        <translation>La radio n'a pas pu être relue : son contenu n'est donc pas vérifié.</translation>
    </message>
    <message>
        <source>COM port is invalid.
Please check and try again.</source>
        <translation>Le port COM n'est pas valide.
Vérifiez et réessayez.</translation>
    </message>
    <message>
        <source>Communication timeout error.</source>
        <translation>Délai de communication dépassé.</translation>
    </message>
    <message>
        <source>The radio is invalid.
Please check and try again.</source>
        <translation>La radio n'est pas valide.
Vérifiez et réessayez.</translation>
    </message>
    <message>
        <source>Do you want to write the data to the radio?</source>
        <translation>Voulez-vous écrire les données dans la radio ?</translation>
    </message>
    <message>
        <source>The write did not start: the radio could not be read into a backup. The radio was not changed.</source>
        <translation>L'écriture n'a pas commencé : la radio n'a pas pu être lue dans une sauvegarde. La radio n'a pas été modifiée.</translation>
    </message>
    <message>
        <source>The write did not start: no backup of the radio could be kept. The radio was not changed.</source>
        <translation>L'écriture n'a pas commencé : aucune sauvegarde de la radio n'a pu être conservée. La radio n'a pas été modifiée.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer le CSV</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Insérer un canal vide</translation>
    </message>
    <message>
        <source>Delete and Move Up</source>
        <translation>Supprimer et remonter</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Change 1 Channel</source>
        <translation>Modifier 1 canal</translation>
    </message>
    <message>
        <source>Change %1 Channels</source>
        <translation>Modifier %1 canaux</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Menu A %1</source>
        <translation>Menu A %1</translation>
    </message>
    <message>
        <source>Menu B %1</source>
        <translation>Menu B %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Read from Radio</source>
        <translation>Lecture de la radio</translation>
    </message>
    <message>
        <source>No such folder: "%1".</source>
        <translation>Le dossier « %1 » n'existe pas.</translation>
    </message>
    <message>
        <source>Permission denied: this user may not write "%1".</source>
        <translation>Permission refusée : cet utilisateur ne peut pas écrire « %1 ».</translation>
    </message>
    <message>
        <source>Disk full: there is no room for "%1"; a file of that name is as it was.</source>
        <translation>Disque plein : il n'y a pas de place pour « %1 » ; un fichier de ce nom reste tel qu'il était.</translation>
    </message>
    <message>
        <source>Read-only file system: "%1" cannot be written.</source>
        <translation>Système de fichiers en lecture seule : impossible d'écrire « %1 ».</translation>
    </message>
    <message>
        <source>"%1" is a folder.</source>
        <translation>« %1 » est un dossier.</translation>
    </message>
    <message>
        <source>"%1" is not a plain file.</source>
        <translation>« %1 » n'est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1: "%2".</source>
        <translation>%1 : « %2 ».</translation>
    </message>
    <message>
        <source>No such file: "%1".</source>
        <translation>Le fichier « %1 » n'existe pas.</translation>
    </message>
    <message>
        <source>Permission denied: this user may not read "%1".</source>
        <translation>Permission refusée : cet utilisateur ne peut pas lire « %1 ».</translation>
    </message>
    <message>
        <source>%1: "%2" cannot be read.</source>
        <translation>%1 : impossible de lire « %2 ».</translation>
    </message>
    <message>
        <source>"%1" holds no channel data.</source>
        <translation>« %1 » ne contient aucune donnée de canaux.</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>Les pages n'ont pas pu être dessinées.</translation>
    </message>
    <message>
        <source>No folder for backups: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Aucun dossier pour les sauvegardes : ni XDG_DATA_HOME ni HOME ne sont définis.</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be made: %2.</source>
        <translation>Impossible de créer le dossier « %1 » : %2.</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Tout lire</translation>
    </message>
    <message>
        <source>Read Memory</source>
        <translation>Lire la mémoire</translation>
    </message>
    <message>
        <source>Read Menu</source>
        <translation>Lire le menu</translation>
    </message>
    <message>
        <source>Write All</source>
        <translation>Tout écrire</translation>
    </message>
    <message>
        <source>Write Memory</source>
        <translation>Écrire la mémoire</translation>
    </message>
    <message>
        <source>Write Menu</source>
        <translation>Écrire le menu</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>%1 cancelled after %2</source>
        <translation>%1 : annulé après %2</translation>
    </message>
    <message>
        <source>%1 failed after %2: %3</source>
        <translation>%1 : échec après %2 : %3</translation>
    </message>
    <message>
        <source>%1 channels, both menus</source>
        <translation>%1 canaux, les deux menus</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>the radio did not answer</source>
        <translation>la radio n'a pas répondu</translation>
    </message>
    <message>
        <source>the radio is of another type than the document</source>
        <translation>la radio est d'un autre type que le document</translation>
    </message>
    <message>
        <source>the radio is not one this program knows</source>
        <translation>le programme ne connaît pas cette radio</translation>
    </message>
    <message>
        <source>the radio sent an unexpected answer</source>
        <translation>la radio a envoyé une réponse inattendue</translation>
    </message>
    <message>
        <source>the port could not be opened</source>
        <translation>le port n'a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the serial line failed</source>
        <translation>la liaison série a échoué</translation>
    </message>
    <message>
        <source>the document holds text the radio cannot take; nothing was sent</source>
        <translation>le document contient du texte que la radio n'accepte pas ; rien n'a été envoyé</translation>
    </message>
    <message>
        <source>The read stopped at channel %1 of %2.</source>
        <translation>La lecture s'est arrêtée au canal %1 sur %2.</translation>
    </message>
    <message>
        <source>The read stopped in Menu A.</source>
        <translation>La lecture s'est arrêtée dans le menu A.</translation>
    </message>
    <message>
        <source>The read stopped in Menu B.</source>
        <translation>La lecture s'est arrêtée dans le menu B.</translation>
    </message>
    <message>
        <source>The read stopped before the first menu.</source>
        <translation>La lecture s'est arrêtée avant le premier menu.</translation>
    </message>
    <message>
        <source>The read stopped before the first channel.</source>
        <translation>La lecture s'est arrêtée avant le premier canal.</translation>
    </message>
    <message>
        <source>The document is unchanged. %1</source>
        <translation>Le document n'a pas changé. %1</translation>
    </message>
    <message>
        <source>The radio was not changed.</source>
        <translation>La radio n'a pas été modifiée.</translation>
    </message>
    <message>
        <source>From %1 on the radio keeps what it held before.</source>
        <translation>Dès %1, la radio garde ce qu'elle contenait avant.</translation>
    </message>
    <message>
        <source>The radio holds the document's %1.</source>
        <translation>La radio contient, du document : %1.</translation>
    </message>
    <message>
        <source>The radio holds the document's %1; from %2 on it keeps what it held before.</source>
        <translation>La radio contient, du document : %1 ; dès %2, elle garde ce qu'elle contenait avant.</translation>
    </message>
    <message>
        <source>%1 Of channel %2 only the receive side was written.</source>
        <translation>%1 Du canal %2, seul le côté réception a été écrit.</translation>
    </message>
    <message>
        <source>channels %1 to %2</source>
        <translation>les canaux %1 à %2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>le canal %1</translation>
    </message>
    <message>
        <source>both menus</source>
        <translation>les deux menus</translation>
    </message>
    <message>
        <source>Menu A</source>
        <translation>le menu A</translation>
    </message>
    <message>
        <source>Menu B</source>
        <translation>le menu B</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 jusqu'à la %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>row %1 entry %2</source>
        <translation>ligne %1, entrée %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 et %3</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 vers %2.</translation>
    </message>
    <message>
        <source>Memory channels</source>
        <translation>Canaux mémoire</translation>
    </message>
    <message>
        <source>Both menus</source>
        <translation>Les deux menus</translation>
    </message>
    <message>
        <source>Memory channels and both menus</source>
        <translation>Canaux mémoire et les deux menus</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>channel %1:</source>
        <translation>canal %1 :</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>canal %1 : %2</translation>
    </message>
    <message>
        <source>Menu A %1:</source>
        <translation>Menu A %1 :</translation>
    </message>
    <message>
        <source>Menu B %1:</source>
        <translation>Menu B %1 :</translation>
    </message>
    <message>
        <source>comment:</source>
        <translation>commentaire :</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>lock-out</source>
        <translation>exclusion</translation>
    </message>
    <message>
        <source>tone type</source>
        <translation>type de tonalité</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tonalité</translation>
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
        <translation>inverse</translation>
    </message>
    <message>
        <source>shift</source>
        <translation>sens du décalage</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>décalage</translation>
    </message>
    <message>
        <source>step</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>group</source>
        <translation>groupe</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>transmit frequency</source>
        <translation>fréquence d'émission</translation>
    </message>
    <message>
        <source>transmit mode</source>
        <translation>mode d'émission</translation>
    </message>
    <message>
        <source>transmit step</source>
        <translation>pas d'émission</translation>
    </message>
    <message>
        <source>receive record</source>
        <translation>enregistrement de réception</translation>
    </message>
    <message>
        <source>transmit record</source>
        <translation>enregistrement d'émission</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>simplex</source>
        <translation>simplex</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>special minus</source>
        <translation>moins spécial</translation>
    </message>
</context>
<context>
    <name>larkspur::PortDiagnosis</name>
    <message>
        <source>this program</source>
        <translation>ce programme</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source> There is no serial device on this computer.</source>
        <translation> Il n'y a aucun périphérique série sur cet ordinateur.</translation>
    </message>
    <message>
        <source> Serial devices present: %1.</source>
        <translation> Périphériques série présents : %1.</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un fichier ordinaire</translation>
    </message>
    <message>
        <source>a device of another kind</source>
        <translation>un périphérique d'un autre type</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2 yet: it was added to the device's group "%3" after this session began. Log out and log in again.</source>
        <translation>Votre compte (%1) ne peut pas encore ouvrir %2 : il a été ajouté au groupe « %3 » du périphérique après le début de cette session. Déconnectez-vous puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2: the device belongs to the group "%3", and your account is not in it. Add it (sudo usermod -aG %3 %1), then log out and log in again.</source>
        <translation>Votre compte (%1) ne peut pas ouvrir %2 : le périphérique appartient au groupe « %3 », dont votre compte ne fait pas partie. Ajoutez-le (sudo usermod -aG %3 %1), puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2: its permissions (mode %3, owner %4, group "%5") do not allow it.</source>
        <translation>Votre compte (%1) ne peut pas ouvrir %2 : ses droits (mode %3, propriétaire %4, groupe « %5 ») ne le permettent pas.</translation>
    </message>
    <message>
        <source>%1 stands for no device.</source>
        <translation>%1 ne désigne aucun périphérique.</translation>
    </message>
    <message>
        <source>%1 does not exist: the radio's cable or its USB adapter may be unplugged.</source>
        <translation>%1 n'existe pas : le câble de la radio ou son adaptateur USB est peut-être débranché.</translation>
    </message>
    <message>
        <source>Your account (%1) may not reach %2: a folder on its path is closed to it.</source>
        <translation>Votre compte (%1) ne peut pas atteindre %2 : un dossier de son chemin lui est fermé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>%1 is not a serial line: it is %2.</source>
        <translation>%1 n'est pas une ligne série : c'est %2.</translation>
    </message>
    <message>
        <source>%1 is there, but no serial hardware answers behind it: the adapter may be unplugged.</source>
        <translation>%1 existe, mais aucun matériel série ne répond derrière : l'adaptateur est peut-être débranché.</translation>
    </message>
    <message>
        <source>%1 can be opened now.</source>
        <translation>%1 peut maintenant être ouvert.</translation>
    </message>
    <message>
        <source>%1 is in use by another program%2. Close it and try again.</source>
        <translation>%1 est utilisé par un autre programme%2. Fermez-le et réessayez.</translation>
    </message>
    <message>
        <source>, which cannot be seen from your account</source>
        <translation>, invisible depuis votre compte</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program and try again.</source>
        <translation>%1 est utilisé par %2. Fermez ce programme et réessayez.</translation>
    </message>
</context>
<context>
    <name>larkspur::PortMenu</name>
    <message>
        <source>&amp;Assign Device…</source>
        <translation>&amp;Attribuer un périphérique…</translation>
    </message>
    <message>
        <source>Choose the serial device a COM port stands for</source>
        <translation>Choisir le périphérique série que désigne un port COM</translation>
    </message>
</context>
<context>
    <name>larkspur::PrintCommand</name>
    <message>
        <source>There is no default printer.

To print without a printer set up here, choose File &gt; Export PDF... and print or send the PDF file it writes.</source>
        <translation>Il n'y a pas d'imprimante par défaut.

Pour imprimer sans imprimante configurée ici, choisissez Fichier &gt; Exporter PDF... puis imprimez ou envoyez le fichier PDF obtenu.</translation>
    </message>
    <message>
        <source>The print job could not be started.</source>
        <translation>La tâche d'impression n'a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Memory Channel</source>
        <translation>Canal mémoire</translation>
    </message>
    <message>
        <source>Menu A</source>
        <translation>Menu A</translation>
    </message>
    <message>
        <source>Menu B</source>
        <translation>Menu B</translation>
    </message>
</context>
<context>
    <name>larkspur::Prompts</name>
    <message>
        <source>LARKSPUR Files(*.lkp)</source>
        <translation>Fichiers LARKSPUR(*.lkp)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>Listes de canaux (*.csv)</translation>
    </message>
</context>
<context>
    <name>larkspur::RadioCommands</name>
    <message>
        <source>not verified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 différence</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 différences</translation>
    </message>
    <message>
        <source>The radio does not hold what was written: %1 difference(s), each from the written value to the radio's:</source>
        <translation>La radio ne contient pas ce qui a été écrit : %1 différence(s), chacune de la valeur écrite à celle de la radio :</translation>
    </message>
    <message>
        <source>The document and the radio hold the same.</source>
        <translation>Le document et la radio contiennent la même chose.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and the radio, each from the document's value to the radio's:</source>
        <translation>%1 différence(s) entre le document et la radio, chacune de la valeur du document à celle de la radio :</translation>
    </message>
    <message>
        <source>no backup kept: %1</source>
        <translation>aucune sauvegarde conservée : %1</translation>
    </message>
    <message>
        <source>the radio holds 1200 MHz channels: Radio &gt; 1200MHz Unit is now on</source>
        <translation>la radio contient des canaux 1200 MHz : Radio &gt; Unité 1200 MHz est maintenant activée</translation>
    </message>
</context>
<context>
    <name>larkspur::ReadWindow</name>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Reading data from the Radio.</source>
        <translation>Lecture des données de la radio.</translation>
    </message>
</context>
<context>
    <name>larkspur::RecentFilesMenu</name>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
</context>
<context>
    <name>larkspur::RegionDialog</name>
    <message>
        <source>RQ-880/D880 (The Americas)</source>
        <translation>RQ-880/D880 (Amériques)</translation>
    </message>
    <message>
        <source>RQ-880/D880 (Europe)</source>
        <translation>RQ-880/D880 (Europe)</translation>
    </message>
    <message>
        <source>RQ-880/D880 (Spain)</source>
        <translation>RQ-880/D880 (Espagne)</translation>
    </message>
    <message>
        <source>RQ-880 (Japan)</source>
        <translation>RQ-880 (Japon)</translation>
    </message>
    <message>
        <source>1200MHz Unit</source>
        <translation>Unité 1200 MHz</translation>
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
        <translation>Co&amp;pier tout</translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation>Copier toutes les lignes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>&amp;Differences:</source>
        <translation>&amp;Différences :</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Aucune différence.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>&amp;Channels that kept their own values:</source>
        <translation>&amp;Canaux qui ont gardé leurs propres valeurs :</translation>
    </message>
    <message>
        <source>Channels that kept their own values</source>
        <translation>Canaux qui ont gardé leurs propres valeurs</translation>
    </message>
    <message>
        <source>&amp;Replaced channels, refused rows and warnings:</source>
        <translation>Canaux &amp;remplacés, lignes refusées et avertissements :</translation>
    </message>
    <message>
        <source>Replaced channels, refused rows and warnings</source>
        <translation>Canaux remplacés, lignes refusées et avertissements</translation>
    </message>
</context>
<context>
    <name>larkspur::SerialDevices</name>
    <message>
        <source>serial %1</source>
        <translation>n° de série %1</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1 : absent</translation>
    </message>
</context>
<context>
    <name>larkspur::SortDialog</name>
    <message>
        <source>Rx Frequency</source>
        <translation>Fréq. RX</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Memory Channel Sort</source>
        <translation>Tri des canaux mémoire</translation>
    </message>
</context>
<context>
    <name>larkspur::SplashScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
<context>
    <name>larkspur::TransferTexts</name>
    <message>
        <source>%1 is invalid.
Please check comport status.</source>
        <translation>%1 n'est pas valide.
Vérifiez l'état du port COM.</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Port COM</translation>
    </message>
</context>
<context>
    <name>larkspur::TransferWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>larkspur::WriteWindow</name>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Writing data to the Radio.</source>
        <translation>Écriture des données dans la radio.</translation>
    </message>
    <message>
        <source>Write From Channel %1</source>
        <translation>Écrire à partir du canal %1</translation>
    </message>
</context>
</TS>
