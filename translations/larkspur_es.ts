<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>KeptValuesReport</name>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplaz.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>Código DCS</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>its frequency would have to move into the band or onto the step</source>
        <translation>su frecuencia tendría que moverse a la banda o al paso</translation>
    </message>
    <message>
        <source>its mode has no such step</source>
        <translation>su modo no tiene ese paso</translation>
    </message>
    <message>
        <source>its band or mode offers no such shift</source>
        <translation>su banda o modo no ofrece ese desplazamiento</translation>
    </message>
    <message>
        <source>Reverse needs an FM channel with a repeater shift</source>
        <translation>Inverso necesita un canal FM con desplazamiento de repetidor</translation>
    </message>
    <message>
        <source>reversed, it would transmit outside the band</source>
        <translation>invertido, transmitiría fuera de la banda</translation>
    </message>
    <message>
        <source>the value is not in its list</source>
        <translation>el valor no está en su lista</translation>
    </message>
    <message>
        <source>its own frequency or Reverse needs the channel editor's correction first</source>
        <translation>su propia frecuencia o Inverso necesita antes la corrección del editor de canal</translation>
    </message>
    <message>
        <source>1 channel changed. These channels kept a value of their own:</source>
        <translation>1 canal cambiado. Estos canales conservaron un valor propio:</translation>
    </message>
    <message>
        <source>%1 channels changed. These channels kept a value of their own:</source>
        <translation>%1 canales cambiados. Estos canales conservaron un valor propio:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The %1 channels do not fit before the program-scan channels 290-299: from channel %2 on, %3 fit. Nothing was pasted.</source>
        <translation>Los %1 canales no caben antes de los canales de exploración programada 290-299: a partir del canal %2 caben %3. No se ha pegado nada.</translation>
    </message>
    <message>
        <source>The %1 channels do not fit in the program-scan channels: from channel %2 on, %3 fit. Nothing was pasted.</source>
        <translation>Los %1 canales no caben en los canales de exploración programada: a partir del canal %2 caben %3. No se ha pegado nada.</translation>
    </message>
    <message>
        <source>Channel %1 is a program-scan channel: it takes only a channel with both scan edges in one band. Nothing was pasted.</source>
        <translation>El canal %1 es de exploración programada: solo admite un canal con ambos límites de exploración en la misma banda. No se ha pegado nada.</translation>
    </message>
    <message>
        <source>There is no channel to paste.</source>
        <translation>No hay ningún canal para pegar.</translation>
    </message>
</context>
<context>
    <name>larkspur::AboutBox</name>
    <message>
        <source>About LARKSPUR</source>
        <translation>Acerca de LARKSPUR</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>(C) NORVELL  All rights reserved.</source>
        <translation>(C) NORVELL  Derechos reservados.</translation>
    </message>
    <message>
        <source>Chanwright for the RQ-880(X)/D880</source>
        <translation>Chanwright para RQ-880(X)/D880</translation>
    </message>
</context>
<context>
    <name>larkspur::AssignDeviceDialog</name>
    <message>
        <source>%1 stands for %2 in this run (LARKSPUR_DEVICES); an assignment is used from the next start.</source>
        <translation>%1 corresponde a %2 en esta ejecución (LARKSPUR_DEVICES); una asignación se usará a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>%1 stands for the assigned device %2.</source>
        <translation>%1 corresponde al dispositivo asignado %2.</translation>
    </message>
    <message>
        <source>%1 stands for its default device, %2.</source>
        <translation>%1 corresponde a su dispositivo predeterminado, %2.</translation>
    </message>
    <message>
        <source>Serial &amp;devices found:</source>
        <translation>&amp;Dispositivos serie encontrados:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Asignar</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>Usar el &amp;predeterminado</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Actuali&amp;zar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Other Device…</source>
        <translation>&amp;Otro dispositivo…</translation>
    </message>
    <message>
        <source>Device &amp;path:</source>
        <translation>&amp;Ruta del dispositivo:</translation>
    </message>
    <message>
        <source>Assign Device</source>
        <translation>Asignar dispositivo</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>P&amp;uerto:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nombre estable</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>The chosen device is stored for the port, by its stable name where it has one</source>
        <translation>El dispositivo elegido se guarda para el puerto, por su nombre estable si lo tiene</translation>
    </message>
    <message>
        <source>Serial devices found</source>
        <translation>Dispositivos serie encontrados</translation>
    </message>
    <message>
        <source>The port stands for its default device again</source>
        <translation>El puerto vuelve a corresponder a su dispositivo predeterminado</translation>
    </message>
    <message>
        <source>List the serial devices again</source>
        <translation>Volver a listar los dispositivos serie</translation>
    </message>
    <message>
        <source>Type the path of a device the list does not show</source>
        <translation>Escriba la ruta de un dispositivo que la lista no muestra</translation>
    </message>
    <message>
        <source>/dev/rfcomm0, or the link a simulated radio made</source>
        <translation>/dev/rfcomm0, o el enlace creado por una radio simulada</translation>
    </message>
    <message>
        <source>Device path</source>
        <translation>Ruta del dispositivo</translation>
    </message>
    <message>
        <source>A device is stored by its stable name where it has one, so the port keeps its cable in any USB socket.</source>
        <translation>Un dispositivo se guarda por su nombre estable si lo tiene, de modo que el puerto sigue a su cable en cualquier conector USB.</translation>
    </message>
    <message>
        <source>No serial devices found. Plug in the radio's cable and choose Refresh.</source>
        <translation>No se ha encontrado ningún dispositivo serie. Conecte el cable de la radio y elija Actualizar.</translation>
    </message>
    <message>
        <source>Type the path of the device for %1, such as /dev/rfcomm0.</source>
        <translation>Escriba la ruta del dispositivo para %1, como /dev/rfcomm0.</translation>
    </message>
    <message>
        <source>"%1" is not a device path: a device path starts with "/", such as /dev/rfcomm0.</source>
        <translation>«%1» no es una ruta de dispositivo: una ruta de dispositivo empieza por «/», como /dev/rfcomm0.</translation>
    </message>
    <message>
        <source>%1 was not assigned to %2.

%3</source>
        <translation>%1 no se ha asignado a %2.

%3</translation>
    </message>
    <message>
        <source>%1

Assign %2 to %3 all the same?</source>
        <translation>%1

¿Asignar %2 a %3 de todos modos?</translation>
    </message>
</context>
<context>
    <name>larkspur::BackupCommands</name>
    <message>
        <source>The document and the backup of %1 hold the same.</source>
        <translation>El documento y la copia de seguridad del %1 contienen lo mismo.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and the backup of %2, each from the document's value to the backup's:</source>
        <translation>%1 diferencia(s) entre el documento y la copia de seguridad del %2, cada una del valor del documento al de la copia:</translation>
    </message>
</context>
<context>
    <name>larkspur::BackupsWindow</name>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Radio Backups</source>
        <translation>Copias de seguridad de la radio</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Copias de seguridad, la más reciente primero:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Tipo de radio</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Write Followed</source>
        <translation>Seguida de escritura</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of every read</source>
        <translation>&amp;Guardar una copia de cada lectura</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Compare With &amp;Document</source>
        <translation>Comparar con el &amp;documento</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Mostrar en la car&amp;peta</translation>
    </message>
    <message>
        <source>Every read that completes is kept in %1.</source>
        <translation>Cada lectura completa se guarda en %1.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>larkspur::ChangeChannelsDialog</name>
    <message>
        <source>Change Selected Channels</source>
        <translation>Cambiar los canales seleccionados</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Símplex</translation>
    </message>
    <message>
        <source>Plus Shift</source>
        <translation>Desplaz. +</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>Desplaz. −</translation>
    </message>
    <message>
        <source>-7.6MHz / -6MHz Shift</source>
        <translation>Desplaz. -7.6MHz / -6MHz</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>No Tone</source>
        <translation>Sin tono</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>S&amp;hift</source>
        <translation>D&amp;esplazamiento</translation>
    </message>
    <message>
        <source>O&amp;ffset (kHz)</source>
        <translation>Valor del despla&amp;z. (kHz)</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Inverso</translation>
    </message>
    <message>
        <source>T&amp;one</source>
        <translation>&amp;Tono</translation>
    </message>
    <message>
        <source>&amp;DCS Code</source>
        <translation>Código &amp;DCS</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <source>&amp;Lock Out</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Frecuencia del tono</translation>
    </message>
    <message>
        <source>Tick each field to set in the selected channel.</source>
        <translation>Marque cada campo que desee fijar en el canal seleccionado.</translation>
    </message>
    <message>
        <source>Tick each field to set in the %1 selected channels; empty channels are passed over.</source>
        <translation>Marque cada campo que desee fijar en los %1 canales seleccionados; los canales vacíos se omiten.</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelEditor</name>
    <message>
        <source>Plus Shift</source>
        <translation>Desplaz. +</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>Desplaz. −</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Memory Channel</source>
        <translation>Canal de memoria</translation>
    </message>
    <message>
        <source>Memory Channel Number</source>
        <translation>Número de canal</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Símplex</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplaz.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Tone/CTCSS/DCS</source>
        <translation>Tono/CTCSS/DCS</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>Frec. del tono</translation>
    </message>
    <message>
        <source>CTCSS Frequency</source>
        <translation>Frec. CTCSS</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>Código DCS</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Memory Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelGrid</name>
    <message>
        <source>Memory channels</source>
        <translation>Canales de memoria</translation>
    </message>
    <message>
        <source>Enter edits the channel; the Menu key or Shift+F10 opens its commands</source>
        <translation>Intro edita el canal; la tecla Menú o Mayús+F10 abre sus órdenes</translation>
    </message>
    <message>
        <source>%1 channels selected</source>
        <translation>%1 canales seleccionados</translation>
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
        <translation> Grupo</translation>
    </message>
    <message>
        <source> Rx (Open) Freq.</source>
        <translation> Frec. RX (inicio)</translation>
    </message>
    <message>
        <source> Mode</source>
        <translation> Modo</translation>
    </message>
    <message>
        <source> Tx (Close) Freq.</source>
        <translation> Frec. TX (fin)</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>solo recepción</translation>
    </message>
    <message>
        <source> Shift</source>
        <translation> Dúplex</translation>
    </message>
    <message>
        <source> Offset</source>
        <translation> Separación</translation>
    </message>
    <message>
        <source> Tone</source>
        <translation> Tono</translation>
    </message>
    <message>
        <source> Step</source>
        <translation> Paso</translation>
    </message>
    <message>
        <source> Lockout</source>
        <translation> Omitir</translation>
    </message>
    <message>
        <source> Transmits on</source>
        <translation> Transmite en</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <translation>&amp;Dúplex</translation>
    </message>
    <message>
        <source>&amp;Offset</source>
        <translation>&amp;Separación</translation>
    </message>
    <message>
        <source>&amp;Tone</source>
        <translation>&amp;Tono</translation>
    </message>
    <message>
        <source>St&amp;ep</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>&amp;Lockout</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>Transmits o&amp;n</source>
        <translation>Tra&amp;nsmite en</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelListCommands</name>
    <message>
        <source>The channel list cannot be read: %1.</source>
        <translation>No se puede leer la lista de canales: %1.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.

</source>
        <translation>No se ha podido escribir el archivo PDF.

</translation>
    </message>
</context>
<context>
    <name>larkspur::CompareCommands</name>
    <message>
        <source>The document and "%1" hold the same.</source>
        <translation>El documento y «%1» contienen lo mismo.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and "%2", each from the document's value to the file's:</source>
        <translation>%1 diferencia(s) entre el documento y «%2», cada una del valor del documento al del archivo:</translation>
    </message>
</context>
<context>
    <name>larkspur::EditCommands</name>
    <message>
        <source>Not found.</source>
        <translation>No encontrado.</translation>
    </message>
    <message>
        <source>The program-scan channels 290-299 keep their places.</source>
        <translation>Los canales de exploración programada 290-299 conservan su lugar.</translation>
    </message>
    <message>
        <source>No empty channel follows before channel 290.</source>
        <translation>No hay ningún canal vacío antes del canal 290.</translation>
    </message>
    <message>
        <source>Channel 000 cannot move up.</source>
        <translation>El canal 000 no puede subir.</translation>
    </message>
    <message>
        <source>Channel 289 cannot move down.</source>
        <translation>El canal 289 no puede bajar.</translation>
    </message>
    <message>
        <source>No channel is selected.</source>
        <translation>No hay ningún canal seleccionado.</translation>
    </message>
    <message>
        <source>1 channel changed.</source>
        <translation>1 canal cambiado.</translation>
    </message>
    <message>
        <source>%1 channels changed.</source>
        <translation>%1 canales cambiados.</translation>
    </message>
</context>
<context>
    <name>larkspur::FileCommands</name>
    <message>
        <source> Open it anyway?</source>
        <translation> ¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>Data is changed.
Do you want to save the changes?</source>
        <translation>Los datos han cambiado.
¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>larkspur::FindDialog</name>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Find Channel</source>
        <translation>Buscar canal</translation>
    </message>
    <message>
        <source>Name or &amp;frequency (MHz):</source>
        <translation>Nombre o &amp;frecuencia (MHz):</translation>
    </message>
</context>
<context>
    <name>larkspur::ImportReport</name>
    <message>
        <source>%1 channel(s) can be imported, %2 of them in place of channels in use.
%3 row(s) refused, %4 warning(s).
</source>
        <translation>Se pueden importar %1 canal(es), %2 de ellos en lugar de canales en uso.
%3 fila(s) rechazada(s), %4 aviso(s).
</translation>
    </message>
    <message>
        <source>Nothing can be imported.</source>
        <translation>No se puede importar nada.</translation>
    </message>
    <message>
        <source>Import the channels into the document?</source>
        <translation>¿Importar los canales al documento?</translation>
    </message>
    <message>
        <source>channel %1 is replaced by line %2</source>
        <translation>el canal %1 se sustituye por la línea %2</translation>
    </message>
    <message>
        <source>channel %1 "%2" is replaced by line %3</source>
        <translation>el canal %1 "%2" se sustituye por la línea %3</translation>
    </message>
    <message>
        <source>at the list's own locations</source>
        <translation>en las posiciones de la propia lista</translation>
    </message>
    <message>
        <source>from the current channel on (%1)</source>
        <translation>a partir del canal actual (%1)</translation>
    </message>
    <message>
        <source>into empty channels only</source>
        <translation>solo en canales vacíos</translation>
    </message>
    <message>
        <source>The %1 channel(s) do not fit before the program-scan channels 290-299: from channel %2 on, %3 fit.</source>
        <translation>Los %1 canal(es) no caben antes de los canales de exploración programada 290-299: a partir del canal %2 caben %3.</translation>
    </message>
    <message>
        <source>The %1 channel(s) do not fit into the empty channels: %2 of the channels 000-289 are empty.</source>
        <translation>Los %1 canal(es) no caben en los canales vacíos: %2 de los canales 000-289 están vacíos.</translation>
    </message>
    <message>
        <source>The list's program-scan channel %1 keeps its place, and that channel is in use.</source>
        <translation>El canal de exploración programada %1 de la lista conserva su lugar, y ese canal está en uso.</translation>
    </message>
    <message>
        <source>%1 channel(s) read, %2 row(s) refused, %3 warning(s).
</source>
        <translation>%1 canal(es) leído(s), %2 fila(s) rechazada(s), %3 aviso(s).
</translation>
    </message>
    <message>
        <source>P&amp;lace the channels:</source>
        <translation>&amp;Ubicar los canales:</translation>
    </message>
</context>
<context>
    <name>larkspur::LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Cambiar el idioma de la aplicación</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language of LARKSPUR:</source>
        <translation>&amp;Idioma de LARKSPUR:</translation>
    </message>
    <message>
        <source>LARKSPUR speaks the chosen language from its next start on.</source>
        <translation>LARKSPUR usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>larkspur::MainWindow</name>
    <message>
        <source>%1 channels selected</source>
        <translation>%1 canales seleccionados</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Compare &amp;With File…</source>
        <translation>Co&amp;mparar con archivo…</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Memoria</translation>
    </message>
    <message>
        <source>M&amp;enu</source>
        <translation>M&amp;enú</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>&amp;Verificar tras escribir</translation>
    </message>
    <message>
        <source>&amp;Compare With Radio…</source>
        <translation>&amp;Comparar con la radio…</translation>
    </message>
    <message>
        <source>&amp;1200MHz Unit</source>
        <translation>&amp;Unidad de 1200 MHz</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Memory channel &amp;Sort...</source>
        <translation>&amp;Ordenar canales de memoria...</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <translation>Cambiar el &amp;idioma de la aplicación...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>&amp;Insertar canal vacío</translation>
    </message>
    <message>
        <source>Delete &amp;and Move Up</source>
        <translation>Eliminar y s&amp;ubir</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>&amp;Mover arriba</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>&amp;Port Select</source>
        <translation>Selección de &amp;puerto</translation>
    </message>
    <message>
        <source>Port &amp;Speed</source>
        <translation>Veloci&amp;dad del puerto</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplaz.</translation>
    </message>
    <message>
        <source>Shift and reverse</source>
        <translation>Desplazamiento e inverso</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Start a new channel file</source>
        <translation>Empezar un archivo de canales nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open a channel file</source>
        <translation>Abrir un archivo de canales</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the channel file</source>
        <translation>Guardar el archivo de canales</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the channels and menus</source>
        <translation>Imprimir los canales y los menús</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Read all channels and menus from the radio</source>
        <translation>Leer todos los canales y menús de la radio</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Write all channels and menus to the radio</source>
        <translation>Escribir todos los canales y menús en la radio</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut the current channel</source>
        <translation>Cortar el canal actual</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the current channel</source>
        <translation>Copiar el canal actual</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste into the current channel</source>
        <translation>Pegar en el canal actual</translation>
    </message>
    <message>
        <source>Radio &amp;Backups...</source>
        <translation>Copias de seguridad de la &amp;radio...</translation>
    </message>
    <message>
        <source>&amp;Back Up Before Writing</source>
        <translation>Copia de seguridad antes de escri&amp;bir</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>Cambiar los canales se&amp;leccionados...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>Col&amp;umnas</translation>
    </message>
</context>
<context>
    <name>larkspur::MenuPage</name>
    <message>
        <source>Menu settings</source>
        <translation>Ajustes del menú</translation>
    </message>
    <message>
        <source>Menu A/B</source>
        <translation>Menú A/B</translation>
    </message>
    <message>
        <source>Menu %1</source>
        <translation>Menú %1</translation>
    </message>
    <message>
        <source>DTMF memory channel</source>
        <translation>Canal de memoria DTMF</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Call sign</source>
        <translation>Indicativo</translation>
    </message>
</context>
<context>
    <name>larkspur::ModelText</name>
    <message>
        <source>Frequency is rounded.</source>
        <translation>La frecuencia se ha redondeado.</translation>
    </message>
    <message>
        <source>Invalid Frequency.
Please check and try again.</source>
        <translation>Frecuencia no válida.
Compruébela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid Reverse Function.
Please check and try again.</source>
        <translation>Función inversa no válida.
Compruébela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid channel Number.
Please check and try again.</source>
        <translation>Número de canal no válido.
Compruébelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The contents has been changed.
Do you want to change?</source>
        <translation>El contenido ha cambiado.
¿Desea aplicar el cambio?</translation>
    </message>
    <message>
        <source>The contents has been changed.
Do you want to change? </source>
        <translation>El contenido ha cambiado.
¿Desea aplicar el cambio? </translation>
    </message>
    <message>
        <source>Invalid character.
Please check and try again.</source>
        <translation>Carácter no válido.
Compruébelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>Frec. RX</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>Frec. TX</translation>
    </message>
    <message>
        <source>Open Freq.</source>
        <translation>Frec. inicio</translation>
    </message>
    <message>
        <source>Close Freq.</source>
        <translation>Frec. fin</translation>
    </message>
    <message>
        <source>-7.6MHz Shift</source>
        <translation>Desp. -7.6MHz</translation>
    </message>
    <message>
        <source>-6MHz Shift</source>
        <translation>Desp. -6MHz</translation>
    </message>
    <message>
        <source>File Open error.</source>
        <translation>Error al abrir el archivo.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>No hay diferencias.</translation>
    </message>
    <message>
        <source>The radio holds what was written.</source>
        <translation>La radio contiene lo que se escribió.</translation>
    </message>
    <message>
        <source>The radio could not be read back, so what it holds is not verified.</source>
        <translation>No se ha podido volver a leer la radio, así que su contenido no está verificado.</translation>
    </message>
    <message>
        <source>COM port is invalid.
Please check and try again.</source>
        <translation>El puerto COM no es válido.
Compruébelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Communication timeout error.</source>
        <translation>Error: se agotó el tiempo de comunicación.</translation>
    </message>
    <message>
        <source>The radio is invalid.
Please check and try again.</source>
        <translation>La radio no es válida.
Compruébela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Do you want to write the data to the radio?</source>
        <translation>¿Desea escribir los datos en la radio?</translation>
    </message>
    <message>
        <source>The write did not start: the radio could not be read into a backup. The radio was not changed.</source>
        <translation>La escritura no ha empezado: no se ha podido leer la radio en una copia de seguridad. La radio no ha cambiado.</translation>
    </message>
    <message>
        <source>The write did not start: no backup of the radio could be kept. The radio was not changed.</source>
        <translation>La escritura no ha empezado: no se ha podido guardar ninguna copia de seguridad de la radio. La radio no ha cambiado.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>Insertar canal vacío</translation>
    </message>
    <message>
        <source>Delete and Move Up</source>
        <translation>Eliminar y subir</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Change 1 Channel</source>
        <translation>Cambiar 1 canal</translation>
    </message>
    <message>
        <source>Change %1 Channels</source>
        <translation>Cambiar %1 canales</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Menu A %1</source>
        <translation>Menú A %1</translation>
    </message>
    <message>
        <source>Menu B %1</source>
        <translation>Menú B %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Read from Radio</source>
        <translation>Leer de la radio</translation>
    </message>
    <message>
        <source>No such folder: "%1".</source>
        <translation>No existe la carpeta «%1».</translation>
    </message>
    <message>
        <source>Permission denied: this user may not write "%1".</source>
        <translation>Permiso denegado: este usuario no puede escribir «%1».</translation>
    </message>
    <message>
        <source>Disk full: there is no room for "%1"; a file of that name is as it was.</source>
        <translation>Disco lleno: no hay espacio para «%1»; un archivo con ese nombre queda como estaba.</translation>
    </message>
    <message>
        <source>Read-only file system: "%1" cannot be written.</source>
        <translation>Sistema de archivos de solo lectura: no se puede escribir «%1».</translation>
    </message>
    <message>
        <source>"%1" is a folder.</source>
        <translation>«%1» es una carpeta.</translation>
    </message>
    <message>
        <source>"%1" is not a plain file.</source>
        <translation>«%1» no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1: "%2".</source>
        <translation>%1: «%2».</translation>
    </message>
    <message>
        <source>No such file: "%1".</source>
        <translation>No existe el archivo «%1».</translation>
    </message>
    <message>
        <source>Permission denied: this user may not read "%1".</source>
        <translation>Permiso denegado: este usuario no puede leer «%1».</translation>
    </message>
    <message>
        <source>%1: "%2" cannot be read.</source>
        <translation>%1: no se puede leer «%2».</translation>
    </message>
    <message>
        <source>"%1" holds no channel data.</source>
        <translation>«%1» no contiene datos de canales.</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>No se pudieron dibujar las páginas.</translation>
    </message>
    <message>
        <source>No folder for backups: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>No hay carpeta para las copias de seguridad: no están definidas ni XDG_DATA_HOME ni HOME.</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be made: %2.</source>
        <translation>No se puede crear la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Leer todo</translation>
    </message>
    <message>
        <source>Read Memory</source>
        <translation>Leer memoria</translation>
    </message>
    <message>
        <source>Read Menu</source>
        <translation>Leer menú</translation>
    </message>
    <message>
        <source>Write All</source>
        <translation>Escribir todo</translation>
    </message>
    <message>
        <source>Write Memory</source>
        <translation>Escribir memoria</translation>
    </message>
    <message>
        <source>Write Menu</source>
        <translation>Escribir menú</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 cancelled after %2</source>
        <translation>%1: cancelado tras %2</translation>
    </message>
    <message>
        <source>%1 failed after %2: %3</source>
        <translation>%1: falló tras %2: %3</translation>
    </message>
    <message>
        <source>%1 channels, both menus</source>
        <translation>%1 canales, ambos menús</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>the radio did not answer</source>
        <translation>la radio no respondió</translation>
    </message>
    <message>
        <source>the radio is of another type than the document</source>
        <translation>la radio es de otro tipo que el documento</translation>
    </message>
    <message>
        <source>the radio is not one this program knows</source>
        <translation>el programa no conoce esta radio</translation>
    </message>
    <message>
        <source>the radio sent an unexpected answer</source>
        <translation>la radio envió una respuesta inesperada</translation>
    </message>
    <message>
        <source>the port could not be opened</source>
        <translation>no se pudo abrir el puerto</translation>
    </message>
    <message>
        <source>the serial line failed</source>
        <translation>falló la línea serie</translation>
    </message>
    <message>
        <source>the document holds text the radio cannot take; nothing was sent</source>
        <translation>el documento contiene texto que la radio no admite; no se envió nada</translation>
    </message>
    <message>
        <source>The read stopped at channel %1 of %2.</source>
        <translation>La lectura se detuvo en el canal %1 de %2.</translation>
    </message>
    <message>
        <source>The read stopped in Menu A.</source>
        <translation>La lectura se detuvo en el menú A.</translation>
    </message>
    <message>
        <source>The read stopped in Menu B.</source>
        <translation>La lectura se detuvo en el menú B.</translation>
    </message>
    <message>
        <source>The read stopped before the first menu.</source>
        <translation>La lectura se detuvo antes del primer menú.</translation>
    </message>
    <message>
        <source>The read stopped before the first channel.</source>
        <translation>La lectura se detuvo antes del primer canal.</translation>
    </message>
    <message>
        <source>The document is unchanged. %1</source>
        <translation>El documento no ha cambiado. %1</translation>
    </message>
    <message>
        <source>The radio was not changed.</source>
        <translation>La radio no se ha modificado.</translation>
    </message>
    <message>
        <source>From %1 on the radio keeps what it held before.</source>
        <translation>Desde %1 en adelante, la radio conserva lo que tenía antes.</translation>
    </message>
    <message>
        <source>The radio holds the document's %1.</source>
        <translation>La radio contiene del documento: %1.</translation>
    </message>
    <message>
        <source>The radio holds the document's %1; from %2 on it keeps what it held before.</source>
        <translation>La radio contiene del documento: %1; desde %2 en adelante conserva lo que tenía antes.</translation>
    </message>
    <message>
        <source>%1 Of channel %2 only the receive side was written.</source>
        <translation>%1 Del canal %2 solo se escribió el lado de recepción.</translation>
    </message>
    <message>
        <source>channels %1 to %2</source>
        <translation>los canales %1 a %2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>el canal %1</translation>
    </message>
    <message>
        <source>both menus</source>
        <translation>ambos menús</translation>
    </message>
    <message>
        <source>Menu A</source>
        <translation>el menú A</translation>
    </message>
    <message>
        <source>Menu B</source>
        <translation>el menú B</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 hasta la %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>row %1 entry %2</source>
        <translation>fila %1, entrada %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 y %3</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 a %2.</translation>
    </message>
    <message>
        <source>Memory channels</source>
        <translation>Canales de memoria</translation>
    </message>
    <message>
        <source>Both menus</source>
        <translation>Ambos menús</translation>
    </message>
    <message>
        <source>Memory channels and both menus</source>
        <translation>Canales de memoria y ambos menús</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>channel %1:</source>
        <translation>canal %1:</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>canal %1: %2</translation>
    </message>
    <message>
        <source>Menu A %1:</source>
        <translation>Menú A %1:</translation>
    </message>
    <message>
        <source>Menu B %1:</source>
        <translation>Menú B %1:</translation>
    </message>
    <message>
        <source>comment:</source>
        <translation>comentario:</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>lock-out</source>
        <translation>omitir</translation>
    </message>
    <message>
        <source>tone type</source>
        <translation>tipo de tono</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tono</translation>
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
        <translation>inverso</translation>
    </message>
    <message>
        <source>shift</source>
        <translation>dirección del desplazamiento</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>desplazamiento</translation>
    </message>
    <message>
        <source>step</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>transmit frequency</source>
        <translation>frecuencia de transmisión</translation>
    </message>
    <message>
        <source>transmit mode</source>
        <translation>modo de transmisión</translation>
    </message>
    <message>
        <source>transmit step</source>
        <translation>paso de transmisión</translation>
    </message>
    <message>
        <source>receive record</source>
        <translation>registro de recepción</translation>
    </message>
    <message>
        <source>transmit record</source>
        <translation>registro de transmisión</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>simplex</source>
        <translation>símplex</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>special minus</source>
        <translation>menos especial</translation>
    </message>
</context>
<context>
    <name>larkspur::PortDiagnosis</name>
    <message>
        <source>this program</source>
        <translation>este programa</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proceso %2)</translation>
    </message>
    <message>
        <source> There is no serial device on this computer.</source>
        <translation> No hay ningún dispositivo serie en este ordenador.</translation>
    </message>
    <message>
        <source> Serial devices present: %1.</source>
        <translation> Dispositivos serie presentes: %1.</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <source>a device of another kind</source>
        <translation>un dispositivo de otro tipo</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2 yet: it was added to the device's group "%3" after this session began. Log out and log in again.</source>
        <translation>Su cuenta (%1) aún no puede abrir %2: se añadió al grupo «%3» del dispositivo después de iniciar esta sesión. Cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2: the device belongs to the group "%3", and your account is not in it. Add it (sudo usermod -aG %3 %1), then log out and log in again.</source>
        <translation>Su cuenta (%1) no puede abrir %2: el dispositivo pertenece al grupo «%3» y su cuenta no está en él. Añádala (sudo usermod -aG %3 %1), cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2: its permissions (mode %3, owner %4, group "%5") do not allow it.</source>
        <translation>Su cuenta (%1) no puede abrir %2: sus permisos (modo %3, propietario %4, grupo «%5») no lo permiten.</translation>
    </message>
    <message>
        <source>%1 stands for no device.</source>
        <translation>%1 no corresponde a ningún dispositivo.</translation>
    </message>
    <message>
        <source>%1 does not exist: the radio's cable or its USB adapter may be unplugged.</source>
        <translation>%1 no existe: puede que el cable de la radio o su adaptador USB estén desconectados.</translation>
    </message>
    <message>
        <source>Your account (%1) may not reach %2: a folder on its path is closed to it.</source>
        <translation>Su cuenta (%1) no puede llegar a %2: una carpeta de su ruta le está cerrada.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a serial line: it is %2.</source>
        <translation>%1 no es una línea serie: es %2.</translation>
    </message>
    <message>
        <source>%1 is there, but no serial hardware answers behind it: the adapter may be unplugged.</source>
        <translation>%1 existe, pero ningún hardware serie responde detrás: puede que el adaptador esté desconectado.</translation>
    </message>
    <message>
        <source>%1 can be opened now.</source>
        <translation>%1 ya se puede abrir.</translation>
    </message>
    <message>
        <source>%1 is in use by another program%2. Close it and try again.</source>
        <translation>%1 está en uso por otro programa%2. Ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>, which cannot be seen from your account</source>
        <translation>, que no se ve desde su cuenta</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program and try again.</source>
        <translation>%1 está en uso por %2. Cierre ese programa e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>larkspur::PortMenu</name>
    <message>
        <source>&amp;Assign Device…</source>
        <translation>&amp;Asignar dispositivo…</translation>
    </message>
    <message>
        <source>Choose the serial device a COM port stands for</source>
        <translation>Elegir el dispositivo serie al que corresponde un puerto COM</translation>
    </message>
</context>
<context>
    <name>larkspur::PrintCommand</name>
    <message>
        <source>There is no default printer.

To print without a printer set up here, choose File &gt; Export PDF... and print or send the PDF file it writes.</source>
        <translation>No hay impresora predeterminada.

Para imprimir sin una impresora configurada aquí, elija Archivo &gt; Exportar PDF... e imprima o envíe el archivo PDF que genera.</translation>
    </message>
    <message>
        <source>The print job could not be started.</source>
        <translation>No se ha podido iniciar el trabajo de impresión.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Memory Channel</source>
        <translation>Canal de memoria</translation>
    </message>
    <message>
        <source>Menu A</source>
        <translation>Menú A</translation>
    </message>
    <message>
        <source>Menu B</source>
        <translation>Menú B</translation>
    </message>
</context>
<context>
    <name>larkspur::Prompts</name>
    <message>
        <source>LARKSPUR Files(*.lkp)</source>
        <translation>Archivos de LARKSPUR(*.lkp)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>Listas de canales (*.csv)</translation>
    </message>
</context>
<context>
    <name>larkspur::RadioCommands</name>
    <message>
        <source>not verified</source>
        <translation>sin verificar</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 diferencia</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 diferencias</translation>
    </message>
    <message>
        <source>The radio does not hold what was written: %1 difference(s), each from the written value to the radio's:</source>
        <translation>La radio no contiene lo que se escribió: %1 diferencia(s), cada una del valor escrito al de la radio:</translation>
    </message>
    <message>
        <source>The document and the radio hold the same.</source>
        <translation>El documento y la radio contienen lo mismo.</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and the radio, each from the document's value to the radio's:</source>
        <translation>%1 diferencia(s) entre el documento y la radio, cada una del valor del documento al de la radio:</translation>
    </message>
    <message>
        <source>no backup kept: %1</source>
        <translation>no se ha guardado copia de seguridad: %1</translation>
    </message>
    <message>
        <source>the radio holds 1200 MHz channels: Radio &gt; 1200MHz Unit is now on</source>
        <translation>la radio tiene canales de 1200 MHz: Radio &gt; Unidad de 1200 MHz está ahora activada</translation>
    </message>
</context>
<context>
    <name>larkspur::ReadWindow</name>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Reading data from the Radio.</source>
        <translation>Leyendo los datos de la radio.</translation>
    </message>
</context>
<context>
    <name>larkspur::RecentFilesMenu</name>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
</context>
<context>
    <name>larkspur::RegionDialog</name>
    <message>
        <source>RQ-880/D880 (The Americas)</source>
        <translation>RQ-880/D880 (América)</translation>
    </message>
    <message>
        <source>RQ-880/D880 (Europe)</source>
        <translation>RQ-880/D880 (Europa)</translation>
    </message>
    <message>
        <source>RQ-880/D880 (Spain)</source>
        <translation>RQ-880/D880 (España)</translation>
    </message>
    <message>
        <source>RQ-880 (Japan)</source>
        <translation>RQ-880 (Japón)</translation>
    </message>
    <message>
        <source>1200MHz Unit</source>
        <translation>Unidad de 1200 MHz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>larkspur::ReportDialog</name>
    <message>
        <source>Co&amp;py All</source>
        <translation>Co&amp;piar todo</translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation>Copiar todas las líneas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>&amp;Differences:</source>
        <translation>&amp;Diferencias:</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>No hay diferencias.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>&amp;Channels that kept their own values:</source>
        <translation>&amp;Canales que conservaron sus propios valores:</translation>
    </message>
    <message>
        <source>Channels that kept their own values</source>
        <translation>Canales que conservaron sus propios valores</translation>
    </message>
    <message>
        <source>&amp;Replaced channels, refused rows and warnings:</source>
        <translation>Canales &amp;reemplazados, filas rechazadas y avisos:</translation>
    </message>
    <message>
        <source>Replaced channels, refused rows and warnings</source>
        <translation>Canales reemplazados, filas rechazadas y avisos</translation>
    </message>
</context>
<context>
    <name>larkspur::SerialDevices</name>
    <message>
        <source>serial %1</source>
        <translation>n.º de serie %1</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: no presente</translation>
    </message>
</context>
<context>
    <name>larkspur::SortDialog</name>
    <message>
        <source>Rx Frequency</source>
        <translation>Frec. RX</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Memory Channel Sort</source>
        <translation>Ordenar canales de memoria</translation>
    </message>
</context>
<context>
    <name>larkspur::SplashScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
</context>
<context>
    <name>larkspur::TransferTexts</name>
    <message>
        <source>%1 is invalid.
Please check comport status.</source>
        <translation>%1 no es válido.
Compruebe el estado del puerto COM.</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Puerto COM</translation>
    </message>
</context>
<context>
    <name>larkspur::TransferWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>larkspur::WriteWindow</name>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Writing data to the Radio.</source>
        <translation>Escribiendo los datos en la radio.</translation>
    </message>
    <message>
        <source>Write From Channel %1</source>
        <translation>Escribir desde el canal %1</translation>
    </message>
</context>
</TS>
