<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>シフト</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>リバース</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>DCS コード</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>its frequency would have to move into the band or onto the step</source>
        <translation>周波数をバンド内またはステップ上に移動する必要があります</translation>
    </message>
    <message>
        <source>its mode has no such step</source>
        <translation>このモードにはそのステップがありません</translation>
    </message>
    <message>
        <source>its band or mode offers no such shift</source>
        <translation>このバンドまたはモードではそのシフトは使えません</translation>
    </message>
    <message>
        <source>Reverse needs an FM channel with a repeater shift</source>
        <translation>リバースにはレピータシフト付きの FM チャンネルが必要です</translation>
    </message>
    <message>
        <source>reversed, it would transmit outside the band</source>
        <translation>リバースするとバンド外で送信します</translation>
    </message>
    <message>
        <source>the value is not in its list</source>
        <translation>その値はリストにありません</translation>
    </message>
    <message>
        <source>its own frequency or Reverse needs the channel editor's correction first</source>
        <translation>先にチャンネル編集で周波数またはリバースを修正する必要があります</translation>
    </message>
    <message>
        <source>1 channel changed. These channels kept a value of their own:</source>
        <translation>1 チャンネルを変更しました。次のチャンネルは独自の値を保持しました:</translation>
    </message>
    <message>
        <source>%1 channels changed. These channels kept a value of their own:</source>
        <translation>%1 チャンネルを変更しました。次のチャンネルは独自の値を保持しました:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The %1 channels do not fit before the program-scan channels 290-299: from channel %2 on, %3 fit. Nothing was pasted.</source>
        <translation>%1 チャンネルはプログラムスキャン用チャンネル 290-299 の前に収まりません。チャンネル %2 からは %3 チャンネルだけ収まります。何も貼り付けていません。</translation>
    </message>
    <message>
        <source>The %1 channels do not fit in the program-scan channels: from channel %2 on, %3 fit. Nothing was pasted.</source>
        <translation>%1 チャンネルはプログラムスキャン用チャンネルに収まりません。チャンネル %2 からは %3 チャンネルだけ収まります。何も貼り付けていません。</translation>
    </message>
    <message>
        <source>Channel %1 is a program-scan channel: it takes only a channel with both scan edges in one band. Nothing was pasted.</source>
        <translation>チャンネル %1 はプログラムスキャン用チャンネルです。スキャンの上限と下限が同じバンドにあるチャンネルしか入りません。何も貼り付けていません。</translation>
    </message>
    <message>
        <source>There is no channel to paste.</source>
        <translation>貼り付けるチャンネルがありません。</translation>
    </message>
</context>
<context>
    <name>larkspur::AboutBox</name>
    <message>
        <source>About LARKSPUR</source>
        <translation>LARKSPUR のバージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(C) NORVELL  All rights reserved.</source>
        <translation>(C) NORVELL  All rights reserved.</translation>
    </message>
    <message>
        <source>Chanwright for the RQ-880(X)/D880</source>
        <translation>RQ-880(X)/D880 用 Chanwright</translation>
    </message>
</context>
<context>
    <name>larkspur::AssignDeviceDialog</name>
    <message>
        <source>%1 stands for %2 in this run (LARKSPUR_DEVICES); an assignment is used from the next start.</source>
        <translation>%1 は今回の実行では %2 です (LARKSPUR_DEVICES)。割り当ては次回の起動から使われます。</translation>
    </message>
    <message>
        <source>%1 stands for the assigned device %2.</source>
        <translation>%1 は割り当てられたデバイス %2 です。</translation>
    </message>
    <message>
        <source>%1 stands for its default device, %2.</source>
        <translation>%1 は既定のデバイス %2 です。</translation>
    </message>
    <message>
        <source>Serial &amp;devices found:</source>
        <translation>見つかったシリアルデバイス(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>割り当て(&amp;A)</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>既定を使う(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Other Device…</source>
        <translation>その他のデバイス(&amp;O)…</translation>
    </message>
    <message>
        <source>Device &amp;path:</source>
        <translation>デバイスのパス(&amp;P):</translation>
    </message>
    <message>
        <source>Assign Device</source>
        <translation>デバイスの割り当て</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;T):</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>固定名</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>The chosen device is stored for the port, by its stable name where it has one</source>
        <translation>選んだデバイスはポートに保存されます。固定名があればその名前で保存します</translation>
    </message>
    <message>
        <source>Serial devices found</source>
        <translation>見つかったシリアルデバイス</translation>
    </message>
    <message>
        <source>The port stands for its default device again</source>
        <translation>ポートを既定のデバイスに戻します</translation>
    </message>
    <message>
        <source>List the serial devices again</source>
        <translation>シリアルデバイスを一覧し直します</translation>
    </message>
    <message>
        <source>Type the path of a device the list does not show</source>
        <translation>一覧にないデバイスのパスを入力します</translation>
    </message>
    <message>
        <source>/dev/rfcomm0, or the link a simulated radio made</source>
        <translation>/dev/rfcomm0 またはシミュレーターが作ったリンク</translation>
    </message>
    <message>
        <source>Device path</source>
        <translation>デバイスのパス</translation>
    </message>
    <message>
        <source>A device is stored by its stable name where it has one, so the port keeps its cable in any USB socket.</source>
        <translation>固定名のあるデバイスはその名前で保存されるので、ケーブルをどの USB ポートに挿してもポートは変わりません。</translation>
    </message>
    <message>
        <source>No serial devices found. Plug in the radio's cable and choose Refresh.</source>
        <translation>シリアルデバイスが見つかりません。無線機のケーブルを接続して [更新] を選んでください。</translation>
    </message>
    <message>
        <source>Type the path of the device for %1, such as /dev/rfcomm0.</source>
        <translation>%1 のデバイスのパスを入力してください (例: /dev/rfcomm0)。</translation>
    </message>
    <message>
        <source>"%1" is not a device path: a device path starts with "/", such as /dev/rfcomm0.</source>
        <translation>「%1」はデバイスのパスではありません。デバイスのパスは「/」で始まります (例: /dev/rfcomm0)。</translation>
    </message>
    <message>
        <source>%1 was not assigned to %2.

%3</source>
        <translation>%1 を %2 に割り当てませんでした。

%3</translation>
    </message>
    <message>
        <source>%1

Assign %2 to %3 all the same?</source>
        <translation>%1

それでも %2 を %3 に割り当てますか?</translation>
    </message>
</context>
<context>
    <name>larkspur::BackupCommands</name>
    <message>
        <source>The document and the backup of %1 hold the same.</source>
        <translation>ドキュメントと %1 のバックアップの内容は同じです。</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and the backup of %2, each from the document's value to the backup's:</source>
        <translation>ドキュメントと %2 のバックアップの違いは %1 件です (ドキュメントの値 → バックアップの値):</translation>
    </message>
</context>
<context>
    <name>larkspur::BackupsWindow</name>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Radio Backups</source>
        <translation>無線機のバックアップ</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>バックアップ (新しい順)(&amp;B):</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>無線機の型</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み内容</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Write Followed</source>
        <translation>その後に書き込み</translation>
    </message>
    <message>
        <source>&amp;Keep a backup of every read</source>
        <translation>読み込むたびにバックアップを残す(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Compare With &amp;Document</source>
        <translation>ドキュメントと比較(&amp;D)</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>フォルダーに表示(&amp;F)</translation>
    </message>
    <message>
        <source>Every read that completes is kept in %1.</source>
        <translation>完了した読み込みはすべて %1 に保存されます。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>larkspur::ChangeChannelsDialog</name>
    <message>
        <source>Change Selected Channels</source>
        <translation>選択したチャンネルの変更</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>単信</translation>
    </message>
    <message>
        <source>Plus Shift</source>
        <translation>+シフト</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>−シフト</translation>
    </message>
    <message>
        <source>-7.6MHz / -6MHz Shift</source>
        <translation>-7.6MHz / -6MHz シフト</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>No Tone</source>
        <translation>トーンなし</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>モード(&amp;M)</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>ステップ(&amp;T)</translation>
    </message>
    <message>
        <source>S&amp;hift</source>
        <translation>シフト(&amp;H)</translation>
    </message>
    <message>
        <source>O&amp;ffset (kHz)</source>
        <translation>オフセット (kHz)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>リバース(&amp;R)</translation>
    </message>
    <message>
        <source>T&amp;one</source>
        <translation>トーン(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;DCS Code</source>
        <translation>DCS コード(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>グループ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Lock Out</source>
        <translation>スキップ(&amp;L)</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>トーン周波数</translation>
    </message>
    <message>
        <source>Tick each field to set in the selected channel.</source>
        <translation>選択したチャンネルに設定する項目にチェックを付けてください。</translation>
    </message>
    <message>
        <source>Tick each field to set in the %1 selected channels; empty channels are passed over.</source>
        <translation>選択した %1 チャンネルに設定する項目にチェックを付けてください。空きチャンネルは飛ばします。</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelEditor</name>
    <message>
        <source>Plus Shift</source>
        <translation>+シフト</translation>
    </message>
    <message>
        <source>Minus Shift</source>
        <translation>−シフト</translation>
    </message>
    <message>
        <source>Lock Out</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Memory Channel</source>
        <translation>メモリーチャンネル</translation>
    </message>
    <message>
        <source>Memory Channel Number</source>
        <translation>チャンネル番号</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>次のチャンネル</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>前のチャンネル</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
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
        <translation>単信</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>リバース</translation>
    </message>
    <message>
        <source>Tone/CTCSS/DCS</source>
        <translation>トーン/CTCSS/DCS</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>トーン周波数</translation>
    </message>
    <message>
        <source>CTCSS Frequency</source>
        <translation>CTCSS 周波数</translation>
    </message>
    <message>
        <source>DCS Code</source>
        <translation>DCS コード</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Memory Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelGrid</name>
    <message>
        <source>Memory channels</source>
        <translation>メモリーチャンネル</translation>
    </message>
    <message>
        <source>Enter edits the channel; the Menu key or Shift+F10 opens its commands</source>
        <translation>Enter でチャンネルを編集、メニューキーまたは Shift+F10 でコマンドを開きます</translation>
    </message>
    <message>
        <source>%1 channels selected</source>
        <translation>%1 チャンネルを選択</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelGridModel</name>
    <message>
        <source> ch.</source>
        <translation> ch.</translation>
    </message>
    <message>
        <source> Group</source>
        <translation> Grp</translation>
    </message>
    <message>
        <source> Rx (Open) Freq.</source>
        <translation> RX (開始)</translation>
    </message>
    <message>
        <source> Mode</source>
        <translation> モード</translation>
    </message>
    <message>
        <source> Tx (Close) Freq.</source>
        <translation> TX (終了)</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> 名前</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>受信のみ</translation>
    </message>
    <message>
        <source> Shift</source>
        <translation> シフト</translation>
    </message>
    <message>
        <source> Offset</source>
        <translation> オフセット</translation>
    </message>
    <message>
        <source> Tone</source>
        <translation> トーン</translation>
    </message>
    <message>
        <source> Step</source>
        <translation> ステップ</translation>
    </message>
    <message>
        <source> Lockout</source>
        <translation> ロックアウト</translation>
    </message>
    <message>
        <source> Transmits on</source>
        <translation> 送信周波数</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <translation>シフト(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Offset</source>
        <translation>オフセット(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Tone</source>
        <translation>トーン(&amp;T)</translation>
    </message>
    <message>
        <source>St&amp;ep</source>
        <translation>ステップ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Lockout</source>
        <translation>ロックアウト(&amp;L)</translation>
    </message>
    <message>
        <source>Transmits o&amp;n</source>
        <translation>送信周波数(&amp;N)</translation>
    </message>
</context>
<context>
    <name>larkspur::ChannelListCommands</name>
    <message>
        <source>The channel list cannot be read: %1.</source>
        <translation>チャンネルリストを読めません: %1。</translation>
    </message>
    <message>
        <source>The PDF file could not be written.

</source>
        <translation>PDF ファイルを書き込めませんでした。

</translation>
    </message>
</context>
<context>
    <name>larkspur::CompareCommands</name>
    <message>
        <source>The document and "%1" hold the same.</source>
        <translation>ドキュメントと「%1」の内容は同じです。</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and "%2", each from the document's value to the file's:</source>
        <translation>ドキュメントと「%2」の違いは %1 件です (ドキュメントの値 → ファイルの値):</translation>
    </message>
</context>
<context>
    <name>larkspur::EditCommands</name>
    <message>
        <source>Not found.</source>
        <translation>見つかりません。</translation>
    </message>
    <message>
        <source>The program-scan channels 290-299 keep their places.</source>
        <translation>プログラムスキャン用チャンネル 290-299 は移動しません。</translation>
    </message>
    <message>
        <source>No empty channel follows before channel 290.</source>
        <translation>チャンネル 290 より前に空きチャンネルがありません。</translation>
    </message>
    <message>
        <source>Channel 000 cannot move up.</source>
        <translation>チャンネル 000 は上へ移動できません。</translation>
    </message>
    <message>
        <source>Channel 289 cannot move down.</source>
        <translation>チャンネル 289 は下へ移動できません。</translation>
    </message>
    <message>
        <source>No channel is selected.</source>
        <translation>チャンネルが選択されていません。</translation>
    </message>
    <message>
        <source>1 channel changed.</source>
        <translation>1 チャンネルを変更しました。</translation>
    </message>
    <message>
        <source>%1 channels changed.</source>
        <translation>%1 チャンネルを変更しました。</translation>
    </message>
</context>
<context>
    <name>larkspur::FileCommands</name>
    <message>
        <source> Open it anyway?</source>
        <translation> それでも開きますか?</translation>
    </message>
    <message>
        <source>Data is changed.
Do you want to save the changes?</source>
        <translation>データが変更されています。
変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>larkspur::FindDialog</name>
    <message>
        <source>Find &amp;Next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>中止(&amp;C)</translation>
    </message>
    <message>
        <source>Find Channel</source>
        <translation>チャンネルの検索</translation>
    </message>
    <message>
        <source>Name or &amp;frequency (MHz):</source>
        <translation>名前または周波数 (MHz)(&amp;F):</translation>
    </message>
</context>
<context>
    <name>larkspur::ImportReport</name>
    <message>
        <source>%1 channel(s) can be imported, %2 of them in place of channels in use.
%3 row(s) refused, %4 warning(s).
</source>
        <translation>%1 チャンネルを取り込めます。そのうち %2 チャンネルは使用中のチャンネルを置き換えます。
%3 行を拒否、警告 %4 件。
</translation>
    </message>
    <message>
        <source>Nothing can be imported.</source>
        <translation>取り込めるものはありません。</translation>
    </message>
    <message>
        <source>Import the channels into the document?</source>
        <translation>チャンネルをドキュメントに取り込みますか?</translation>
    </message>
    <message>
        <source>channel %1 is replaced by line %2</source>
        <translation>チャンネル %1 を %2 行目で置き換えます</translation>
    </message>
    <message>
        <source>channel %1 "%2" is replaced by line %3</source>
        <translation>チャンネル %1「%2」を %3 行目で置き換えます</translation>
    </message>
    <message>
        <source>at the list's own locations</source>
        <translation>リストの位置に</translation>
    </message>
    <message>
        <source>from the current channel on (%1)</source>
        <translation>現在のチャンネルから (%1)</translation>
    </message>
    <message>
        <source>into empty channels only</source>
        <translation>空きチャンネルのみに</translation>
    </message>
    <message>
        <source>The %1 channel(s) do not fit before the program-scan channels 290-299: from channel %2 on, %3 fit.</source>
        <translation>%1 チャンネルはプログラムスキャン用チャンネル 290-299 の前に収まりません。チャンネル %2 からは %3 チャンネルだけ収まります。</translation>
    </message>
    <message>
        <source>The %1 channel(s) do not fit into the empty channels: %2 of the channels 000-289 are empty.</source>
        <translation>%1 チャンネルは空きチャンネルに収まりません。チャンネル 000-289 のうち空きは %2 チャンネルです。</translation>
    </message>
    <message>
        <source>The list's program-scan channel %1 keeps its place, and that channel is in use.</source>
        <translation>リストのプログラムスキャン用チャンネル %1 は移動できず、そのチャンネルは使用中です。</translation>
    </message>
    <message>
        <source>%1 channel(s) read, %2 row(s) refused, %3 warning(s).
</source>
        <translation>%1 チャンネルを読み込み、%2 行を拒否、警告 %3 件。
</translation>
    </message>
    <message>
        <source>P&amp;lace the channels:</source>
        <translation>チャンネルの置き場所(&amp;L):</translation>
    </message>
</context>
<context>
    <name>larkspur::LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>アプリケーションの言語の切り替え</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>&amp;Language of LARKSPUR:</source>
        <translation>LARKSPUR の言語(&amp;L):</translation>
    </message>
    <message>
        <source>LARKSPUR speaks the chosen language from its next start on.</source>
        <translation>選んだ言語は LARKSPUR の次回の起動から使われます。</translation>
    </message>
</context>
<context>
    <name>larkspur::MainWindow</name>
    <message>
        <source>%1 channels selected</source>
        <translation>%1 チャンネルを選択</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Compare &amp;With File…</source>
        <translation>ファイルと比較(&amp;W)…</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV を取り込む(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV に書き出す(&amp;E)...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>PDF に書き出す(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>メモリー(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;enu</source>
        <translation>メニュー(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Verify After Writing</source>
        <translation>書き込み後に照合(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Compare With Radio…</source>
        <translation>無線機と比較(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;1200MHz Unit</source>
        <translation>1200MHz ユニット(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Memory channel &amp;Sort...</source>
        <translation>メモリーチャンネルの並べ替え(&amp;S)...</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <translation>アプリケーションの言語を切り替え(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>前を検索(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Channel</source>
        <translation>空きチャンネルを挿入(&amp;I)</translation>
    </message>
    <message>
        <source>Delete &amp;and Move Up</source>
        <translation>削除して詰める(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>上へ移動(&amp;M)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>下へ移動(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>無線機(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>書き込み(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Port Select</source>
        <translation>ポート選択(&amp;P)</translation>
    </message>
    <message>
        <source>Port &amp;Speed</source>
        <translation>ポート速度(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Shift and reverse</source>
        <translation>シフトとリバース</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Start a new channel file</source>
        <translation>新しいチャンネルファイルを始めます</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open a channel file</source>
        <translation>チャンネルファイルを開きます</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the channel file</source>
        <translation>チャンネルファイルを保存します</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print the channels and menus</source>
        <translation>チャンネルとメニューを印刷します</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Read all channels and menus from the radio</source>
        <translation>無線機からすべてのチャンネルとメニューを読み込みます</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Write all channels and menus to the radio</source>
        <translation>無線機にすべてのチャンネルとメニューを書き込みます</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut the current channel</source>
        <translation>現在のチャンネルを切り取ります</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the current channel</source>
        <translation>現在のチャンネルをコピーします</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste into the current channel</source>
        <translation>現在のチャンネルに貼り付けます</translation>
    </message>
    <message>
        <source>Radio &amp;Backups...</source>
        <translation>無線機のバックアップ(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Back Up Before Writing</source>
        <translation>書き込み前にバックアップ(&amp;B)</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>選択したチャンネルの変更(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Co&amp;lumns</source>
        <translation>列(&amp;L)</translation>
    </message>
</context>
<context>
    <name>larkspur::MenuPage</name>
    <message>
        <source>Menu settings</source>
        <translation>メニュー設定</translation>
    </message>
    <message>
        <source>Menu A/B</source>
        <translation>メニュー A/B</translation>
    </message>
    <message>
        <source>Menu %1</source>
        <translation>メニュー %1</translation>
    </message>
    <message>
        <source>DTMF memory channel</source>
        <translation>DTMF メモリーチャンネル</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1ch</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Call sign</source>
        <translation>コールサイン</translation>
    </message>
</context>
<context>
    <name>larkspur::ModelText</name>
    <message>
        <source>Frequency is rounded.</source>
        <translation>周波数を丸めました。</translation>
    </message>
    <message>
        <source>Invalid Frequency.
Please check and try again.</source>
        <translation>周波数が正しくありません。
確認してやり直してください。</translation>
    </message>
    <message>
        <source>Invalid Reverse Function.
Please check and try again.</source>
        <translation>リバース機能が正しくありません。
確認してやり直してください。</translation>
    </message>
    <message>
        <source>Invalid channel Number.
Please check and try again.</source>
        <translation>チャンネル番号が正しくありません。
確認してやり直してください。</translation>
    </message>
    <message>
        <source>The contents has been changed.
Do you want to change?</source>
        <translation>内容が変更されています。
変更しますか?</translation>
    </message>
    <message>
        <source>The contents has been changed.
Do you want to change? </source>
        <translation>内容が変更されています。
変更しますか? </translation>
    </message>
    <message>
        <source>Invalid character.
Please check and try again.</source>
        <translation>使えない文字です。
確認してやり直してください。</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>RX周波数</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>TX周波数</translation>
    </message>
    <message>
        <source>Open Freq.</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Close Freq.</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>-7.6MHz Shift</source>
        <translation>-7.6MHz</translation>
    </message>
    <message>
        <source>-6MHz Shift</source>
        <translation>-6MHz</translation>
    </message>
    <message>
        <source>File Open error.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>違いはありません。</translation>
    </message>
    <message>
        <source>The radio holds what was written.</source>
        <translation>無線機には書き込んだ内容が入っています。</translation>
    </message>
    <message>
        <source>The radio could not be read back, so what it holds is not verified.</source>
        <translation>無線機を読み戻せなかったため、内容は照合されていません。</translation>
    </message>
    <message>
        <source>COM port is invalid.
Please check and try again.</source>
        <translation>COM ポートが正しくありません。
確認してやり直してください。</translation>
    </message>
    <message>
        <source>Communication timeout error.</source>
        <translation>通信がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The radio is invalid.
Please check and try again.</source>
        <translation>無線機が正しくありません。
確認してやり直してください。</translation>
    </message>
    <message>
        <source>Do you want to write the data to the radio?</source>
        <translation>データを無線機に書き込みますか?</translation>
    </message>
    <message>
        <source>The write did not start: the radio could not be read into a backup. The radio was not changed.</source>
        <translation>書き込みを始めませんでした。無線機をバックアップに読み込めませんでした。無線機は変更されていません。</translation>
    </message>
    <message>
        <source>The write did not start: no backup of the radio could be kept. The radio was not changed.</source>
        <translation>書き込みを始めませんでした。無線機のバックアップを保存できませんでした。無線機は変更されていません。</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV の取り込み</translation>
    </message>
    <message>
        <source>Insert Empty Channel</source>
        <translation>空きチャンネルの挿入</translation>
    </message>
    <message>
        <source>Delete and Move Up</source>
        <translation>削除して詰める</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Change 1 Channel</source>
        <translation>1 チャンネルの変更</translation>
    </message>
    <message>
        <source>Change %1 Channels</source>
        <translation>%1 チャンネルの変更</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>Menu A %1</source>
        <translation>メニュー A %1</translation>
    </message>
    <message>
        <source>Menu B %1</source>
        <translation>メニュー B %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Read from Radio</source>
        <translation>無線機から読み込み</translation>
    </message>
    <message>
        <source>No such folder: "%1".</source>
        <translation>フォルダー「%1」がありません。</translation>
    </message>
    <message>
        <source>Permission denied: this user may not write "%1".</source>
        <translation>アクセスが拒否されました。このユーザーは「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>Disk full: there is no room for "%1"; a file of that name is as it was.</source>
        <translation>ディスクがいっぱいで「%1」を書き込む空きがありません。同じ名前のファイルは元のままです。</translation>
    </message>
    <message>
        <source>Read-only file system: "%1" cannot be written.</source>
        <translation>読み取り専用のファイルシステムのため「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>"%1" is a folder.</source>
        <translation>「%1」はフォルダーです。</translation>
    </message>
    <message>
        <source>"%1" is not a plain file.</source>
        <translation>「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1: "%2".</source>
        <translation>%1: 「%2」。</translation>
    </message>
    <message>
        <source>No such file: "%1".</source>
        <translation>ファイル「%1」がありません。</translation>
    </message>
    <message>
        <source>Permission denied: this user may not read "%1".</source>
        <translation>アクセスが拒否されました。このユーザーは「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>%1: "%2" cannot be read.</source>
        <translation>%1: 「%2」を読み込めません。</translation>
    </message>
    <message>
        <source>"%1" holds no channel data.</source>
        <translation>「%1」にはチャンネルのデータがありません。</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>ページを描画できませんでした。</translation>
    </message>
    <message>
        <source>No folder for backups: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>バックアップ用のフォルダーがありません。XDG_DATA_HOME も HOME も設定されていません。</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be made: %2.</source>
        <translation>フォルダー「%1」を作成できません: %2。</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>すべて読み込み</translation>
    </message>
    <message>
        <source>Read Memory</source>
        <translation>メモリー読み込み</translation>
    </message>
    <message>
        <source>Read Menu</source>
        <translation>メニュー読み込み</translation>
    </message>
    <message>
        <source>Write All</source>
        <translation>すべて書き込み</translation>
    </message>
    <message>
        <source>Write Memory</source>
        <translation>メモリー書き込み</translation>
    </message>
    <message>
        <source>Write Menu</source>
        <translation>メニュー書き込み</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2、%3</translation>
    </message>
    <message>
        <source>%1 cancelled after %2</source>
        <translation>%1 は %2 で中止しました</translation>
    </message>
    <message>
        <source>%1 failed after %2: %3</source>
        <translation>%1 は %2 で失敗しました: %3</translation>
    </message>
    <message>
        <source>%1 channels, both menus</source>
        <translation>%1 チャンネル、両方のメニュー</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 チャンネル</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>the radio did not answer</source>
        <translation>無線機が応答しませんでした</translation>
    </message>
    <message>
        <source>the radio is of another type than the document</source>
        <translation>無線機の型がドキュメントと違います</translation>
    </message>
    <message>
        <source>the radio is not one this program knows</source>
        <translation>このプログラムが知らない無線機です</translation>
    </message>
    <message>
        <source>the radio sent an unexpected answer</source>
        <translation>無線機から予期しない応答がありました</translation>
    </message>
    <message>
        <source>the port could not be opened</source>
        <translation>ポートを開けませんでした</translation>
    </message>
    <message>
        <source>the serial line failed</source>
        <translation>シリアル回線でエラーが起きました</translation>
    </message>
    <message>
        <source>the document holds text the radio cannot take; nothing was sent</source>
        <translation>無線機が受け付けない文字がドキュメントにあります。何も送っていません</translation>
    </message>
    <message>
        <source>The read stopped at channel %1 of %2.</source>
        <translation>読み込みはチャンネル %1 (全 %2) で止まりました。</translation>
    </message>
    <message>
        <source>The read stopped in Menu A.</source>
        <translation>読み込みはメニュー A で止まりました。</translation>
    </message>
    <message>
        <source>The read stopped in Menu B.</source>
        <translation>読み込みはメニュー B で止まりました。</translation>
    </message>
    <message>
        <source>The read stopped before the first menu.</source>
        <translation>読み込みは最初のメニューの前で止まりました。</translation>
    </message>
    <message>
        <source>The read stopped before the first channel.</source>
        <translation>読み込みは最初のチャンネルの前で止まりました。</translation>
    </message>
    <message>
        <source>The document is unchanged. %1</source>
        <translation>ドキュメントは変わっていません。%1</translation>
    </message>
    <message>
        <source>The radio was not changed.</source>
        <translation>無線機は変更されていません。</translation>
    </message>
    <message>
        <source>From %1 on the radio keeps what it held before.</source>
        <translation>%1 以降、無線機は以前の内容のままです。</translation>
    </message>
    <message>
        <source>The radio holds the document's %1.</source>
        <translation>無線機にはドキュメントの %1 が入っています。</translation>
    </message>
    <message>
        <source>The radio holds the document's %1; from %2 on it keeps what it held before.</source>
        <translation>無線機にはドキュメントの %1 が入っています。%2 以降は以前の内容のままです。</translation>
    </message>
    <message>
        <source>%1 Of channel %2 only the receive side was written.</source>
        <translation>%1 チャンネル %2 は受信側だけが書き込まれました。</translation>
    </message>
    <message>
        <source>channels %1 to %2</source>
        <translation>チャンネル %1～%2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>both menus</source>
        <translation>両方のメニュー</translation>
    </message>
    <message>
        <source>Menu A</source>
        <translation>メニュー A</translation>
    </message>
    <message>
        <source>Menu B</source>
        <translation>メニュー B</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 の%2まで</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 の%2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>row %1 entry %2</source>
        <translation>行 %1 の項目 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 を %2 に書き込みます。</translation>
    </message>
    <message>
        <source>Memory channels</source>
        <translation>メモリーチャンネル</translation>
    </message>
    <message>
        <source>Both menus</source>
        <translation>両方のメニュー</translation>
    </message>
    <message>
        <source>Memory channels and both menus</source>
        <translation>メモリーチャンネルと両方のメニュー</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>channel %1:</source>
        <translation>チャンネル %1:</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>チャンネル %1: %2</translation>
    </message>
    <message>
        <source>Menu A %1:</source>
        <translation>メニュー A %1:</translation>
    </message>
    <message>
        <source>Menu B %1:</source>
        <translation>メニュー B %1:</translation>
    </message>
    <message>
        <source>comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>lock-out</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>tone type</source>
        <translation>トーンの種類</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>トーン</translation>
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
        <translation>リバース</translation>
    </message>
    <message>
        <source>shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>transmit frequency</source>
        <translation>送信周波数</translation>
    </message>
    <message>
        <source>transmit mode</source>
        <translation>送信モード</translation>
    </message>
    <message>
        <source>transmit step</source>
        <translation>送信ステップ</translation>
    </message>
    <message>
        <source>receive record</source>
        <translation>受信側のレコード</translation>
    </message>
    <message>
        <source>transmit record</source>
        <translation>送信側のレコード</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>simplex</source>
        <translation>単信</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>プラス</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>マイナス</translation>
    </message>
    <message>
        <source>special minus</source>
        <translation>特殊マイナス</translation>
    </message>
</context>
<context>
    <name>larkspur::PortDiagnosis</name>
    <message>
        <source>this program</source>
        <translation>このプログラム</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (プロセス %2)</translation>
    </message>
    <message>
        <source> There is no serial device on this computer.</source>
        <translation> このコンピューターにはシリアルデバイスがありません。</translation>
    </message>
    <message>
        <source> Serial devices present: %1.</source>
        <translation> 接続されているシリアルデバイス: %1。</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>a device of another kind</source>
        <translation>別の種類のデバイス</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2 yet: it was added to the device's group "%3" after this session began. Log out and log in again.</source>
        <translation>このアカウント (%1) はまだ %2 を開けません。このセッションの開始後にデバイスのグループ「%3」に追加されたためです。ログアウトしてからログインし直してください。</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2: the device belongs to the group "%3", and your account is not in it. Add it (sudo usermod -aG %3 %1), then log out and log in again.</source>
        <translation>このアカウント (%1) は %2 を開けません。デバイスはグループ「%3」に属していて、アカウントがそのグループに入っていません。追加して (sudo usermod -aG %3 %1) から、ログアウトしてログインし直してください。</translation>
    </message>
    <message>
        <source>Your account (%1) may not open %2: its permissions (mode %3, owner %4, group "%5") do not allow it.</source>
        <translation>このアカウント (%1) は %2 を開けません。権限 (モード %3、所有者 %4、グループ「%5」) で許可されていません。</translation>
    </message>
    <message>
        <source>%1 stands for no device.</source>
        <translation>%1 にはデバイスがありません。</translation>
    </message>
    <message>
        <source>%1 does not exist: the radio's cable or its USB adapter may be unplugged.</source>
        <translation>%1 がありません。無線機のケーブルか USB アダプターが外れているかもしれません。</translation>
    </message>
    <message>
        <source>Your account (%1) may not reach %2: a folder on its path is closed to it.</source>
        <translation>このアカウント (%1) は %2 に届きません。パスの途中のフォルダーに入れません。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>%1 is not a serial line: it is %2.</source>
        <translation>%1 はシリアル回線ではありません (%2 です)。</translation>
    </message>
    <message>
        <source>%1 is there, but no serial hardware answers behind it: the adapter may be unplugged.</source>
        <translation>%1 はありますが、シリアルハードウェアが応答しません。アダプターが外れているかもしれません。</translation>
    </message>
    <message>
        <source>%1 can be opened now.</source>
        <translation>%1 は今は開けます。</translation>
    </message>
    <message>
        <source>%1 is in use by another program%2. Close it and try again.</source>
        <translation>%1 は別のプログラムが使用中です%2。そのプログラムを閉じてやり直してください。</translation>
    </message>
    <message>
        <source>, which cannot be seen from your account</source>
        <translation>(このアカウントからは見えません)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program and try again.</source>
        <translation>%1 は %2 が使用中です。そのプログラムを閉じてやり直してください。</translation>
    </message>
</context>
<context>
    <name>larkspur::PortMenu</name>
    <message>
        <source>&amp;Assign Device…</source>
        <translation>デバイスを割り当て(&amp;A)…</translation>
    </message>
    <message>
        <source>Choose the serial device a COM port stands for</source>
        <translation>COM ポートに対応させるシリアルデバイスを選びます</translation>
    </message>
</context>
<context>
    <name>larkspur::PrintCommand</name>
    <message>
        <source>There is no default printer.

To print without a printer set up here, choose File &gt; Export PDF... and print or send the PDF file it writes.</source>
        <translation>既定のプリンターがありません。

ここでプリンターを設定せずに印刷するには、[ファイル] &gt; [PDF に書き出す...] を選び、書き出した PDF ファイルを印刷または送信してください。</translation>
    </message>
    <message>
        <source>The print job could not be started.</source>
        <translation>印刷ジョブを開始できませんでした。</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Memory Channel</source>
        <translation>メモリーチャンネル</translation>
    </message>
    <message>
        <source>Menu A</source>
        <translation>メニュー A</translation>
    </message>
    <message>
        <source>Menu B</source>
        <translation>メニュー B</translation>
    </message>
</context>
<context>
    <name>larkspur::Prompts</name>
    <message>
        <source>LARKSPUR Files(*.lkp)</source>
        <translation>LARKSPUR ファイル(*.lkp)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>チャンネルリスト (*.csv)</translation>
    </message>
</context>
<context>
    <name>larkspur::RadioCommands</name>
    <message>
        <source>not verified</source>
        <translation>未照合</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>照合済み</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>違い 1 件</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>違い %1 件</translation>
    </message>
    <message>
        <source>The radio does not hold what was written: %1 difference(s), each from the written value to the radio's:</source>
        <translation>無線機の内容が書き込んだ内容と違います。違いは %1 件です (書き込んだ値 → 無線機の値):</translation>
    </message>
    <message>
        <source>The document and the radio hold the same.</source>
        <translation>ドキュメントと無線機の内容は同じです。</translation>
    </message>
    <message>
        <source>%1 difference(s) between the document and the radio, each from the document's value to the radio's:</source>
        <translation>ドキュメントと無線機の違いは %1 件です (ドキュメントの値 → 無線機の値):</translation>
    </message>
    <message>
        <source>no backup kept: %1</source>
        <translation>バックアップを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>the radio holds 1200 MHz channels: Radio &gt; 1200MHz Unit is now on</source>
        <translation>無線機に 1200MHz のチャンネルがあります: [無線機] &gt; [1200MHz ユニット] をオンにしました</translation>
    </message>
</context>
<context>
    <name>larkspur::ReadWindow</name>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Reading data from the Radio.</source>
        <translation>無線機から読み込み中です。</translation>
    </message>
</context>
<context>
    <name>larkspur::RecentFilesMenu</name>
    <message>
        <source>Recent Files</source>
        <translation>最近使ったファイル</translation>
    </message>
</context>
<context>
    <name>larkspur::RegionDialog</name>
    <message>
        <source>RQ-880/D880 (The Americas)</source>
        <translation>RQ-880/D880 (南北アメリカ)</translation>
    </message>
    <message>
        <source>RQ-880/D880 (Europe)</source>
        <translation>RQ-880/D880 (ヨーロッパ)</translation>
    </message>
    <message>
        <source>RQ-880/D880 (Spain)</source>
        <translation>RQ-880/D880 (スペイン)</translation>
    </message>
    <message>
        <source>RQ-880 (Japan)</source>
        <translation>RQ-880 (日本)</translation>
    </message>
    <message>
        <source>1200MHz Unit</source>
        <translation>1200MHz ユニット</translation>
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
        <translation>すべてコピー(&amp;P)</translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation>すべての行をコピー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>&amp;Differences:</source>
        <translation>違い(&amp;D):</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>違い</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>違いはありません。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>&amp;Channels that kept their own values:</source>
        <translation>自分の値を保ったチャンネル(&amp;C):</translation>
    </message>
    <message>
        <source>Channels that kept their own values</source>
        <translation>自分の値を保ったチャンネル</translation>
    </message>
    <message>
        <source>&amp;Replaced channels, refused rows and warnings:</source>
        <translation>置き換えるチャンネル、拒否した行と警告(&amp;R):</translation>
    </message>
    <message>
        <source>Replaced channels, refused rows and warnings</source>
        <translation>置き換えるチャンネル、拒否した行と警告</translation>
    </message>
</context>
<context>
    <name>larkspur::SerialDevices</name>
    <message>
        <source>serial %1</source>
        <translation>シリアル %1</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: 接続されていません</translation>
    </message>
</context>
<context>
    <name>larkspur::SortDialog</name>
    <message>
        <source>Rx Frequency</source>
        <translation>RX周波数</translation>
    </message>
    <message>
        <source>Memory Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>中止(&amp;C)</translation>
    </message>
    <message>
        <source>Memory Channel Sort</source>
        <translation>メモリーチャンネルの並べ替え</translation>
    </message>
</context>
<context>
    <name>larkspur::SplashScreen</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
</context>
<context>
    <name>larkspur::TransferTexts</name>
    <message>
        <source>%1 is invalid.
Please check comport status.</source>
        <translation>%1 が正しくありません。
COM ポートの状態を確認してください。</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM ポート</translation>
    </message>
</context>
<context>
    <name>larkspur::TransferWindow</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>larkspur::WriteWindow</name>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Writing data to the Radio.</source>
        <translation>無線機に書き込み中です。</translation>
    </message>
    <message>
        <source>Write From Channel %1</source>
        <translation>チャンネル %1 から書き込み</translation>
    </message>
</context>
</TS>
