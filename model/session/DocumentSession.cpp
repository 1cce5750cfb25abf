/*
 * Carries out every change to the session's document and tells the listeners about it. Edits,
 * undo, redo and an applied read go through Finish or Step. These compare a snapshot taken by
 * Remember before the change with the document after it, and pass FindChange's result to Notify.
 * Begin, New, Replace and a successful Open restart the history and clear the changed flag before
 * announcing a whole new document. A read is bracketed: BeginRead keeps the file name and radio
 * flag in fileBeforeRead_, and ApplyRead or AbandonRead clears it.
 */
#include "model/session/DocumentSession.h"

#include <algorithm>

namespace larkspur {
namespace {

// Only the file name, the caption or the changed flag moved.
ChangeNotice FileNotice(ChangeCause cause)
{
    ChangeNotice notice;
    notice.cause = cause;
    notice.parts = DocumentChange::File;
    return notice;
}

}  // namespace

std::size_t DocumentSession::Listen(Listener listener)
{
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Ids come from a counter that only grows, so a removed id is never handed out again: after
    // ids 0 and 1, removing 0 and listening again gives 2.
    return nextListener_++;
}

void DocumentSession::StopListening(std::size_t id)
{
    // An unknown or already removed id matches nothing and leaves the list as it is.
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void DocumentSession::Notify(const ChangeNotice& notice)
{
    // A listener may add or remove listeners while it is told: the list is walked as it was.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener(notice);
}

void DocumentSession::Finish(const EditStep& step, const Before& before, ChangeCause cause, Replacement how)
{
    // The flag is set before Record, so the edit counts as a change even when the early return
    // below sends no notice.
    doc_.changed_ = true;
    // Nothing to redraw when the edit moved nothing: neither the document nor its history shows it.
    if (!history_.Record(doc_, step))
        return;
    // A read that replaced the document is announced as a replacement of that kind rather than as
    // a per-part difference.
    if (how != Replacement::None) {
        Notify(WholeDocument(cause, how));
        return;
    }
    // FindChange compares the content, radio type and unit flag as they were before the edit with
    // the document now; the cause is then set here.
    ChangeNotice notice = FindChange(before.content, doc_, before.radioType, before.unit1200);
    notice.cause = cause;
    Notify(notice);
}

bool DocumentSession::Step(bool (EditHistory::*move)(Document&), ChangeCause cause)
{
    const Before before = Remember();
    // Undo or Redo is called through the member pointer. On false there was no step, so nothing is
    // told, and Step itself never touches the changed flag.
    if (!(history_.*move)(doc_))
        return false;
    ChangeNotice notice = FindChange(before.content, doc_, before.radioType, before.unit1200);
    notice.cause = cause;
    Notify(notice);
    return true;
}

bool DocumentSession::Undo() { return Step(&EditHistory::Undo, ChangeCause::Undo); }

bool DocumentSession::Redo() { return Step(&EditHistory::Redo, ChangeCause::Redo); }

void DocumentSession::Begin(std::string_view radioType, bool unit1200)
{
    doc_.SetRadioType(radioType);
    doc_.SetUnit1200(unit1200);
    // The defaults follow the market of the radio type set just above, so the type has to be set
    // first.
    doc_.menus.LoadMenuDefaults(doc_.Market());
    doc_.changed_ = false;
    // Start comes last, so the history begins from the document with its type, unit and defaults
    // already in place.
    history_.Start(doc_);
    Notify(WholeDocument(ChangeCause::Replaced, Replacement::Start));
}

void DocumentSession::SetUnit1200(bool fitted)
{
    doc_.SetUnit1200(fitted);
    ChangeNotice notice;
    notice.cause = ChangeCause::Setting;
    // Only the radio-type part is announced; no step is recorded and the changed flag keeps its
    // value.
    notice.parts = DocumentChange::RadioType;
    Notify(notice);
}

void DocumentSession::New()
{
    NewDocument(doc_);
    doc_.changed_ = false;
    history_.Start(doc_);
    Notify(WholeDocument(ChangeCause::Replaced, Replacement::New));
}

void DocumentSession::Replace(Document doc, Replacement how)
{
    doc_ = std::move(doc);
    doc_.changed_ = false;
    history_.Start(doc_);
    Notify(WholeDocument(ChangeCause::Replaced, how));
}

FileResult DocumentSession::Open(const std::string& path, OpenMenus menus, OtherContents other, Replacement how)
{
    FileResult result = OpenDocument(doc_, path, menus, other);
    // On failure the history and the flag stay as they were, and no notice is sent.
    if (!result.Done())
        return result;
    doc_.changed_ = false;
    history_.Start(doc_);
    Notify(WholeDocument(ChangeCause::Replaced, how));
    return result;
}

FileResult DocumentSession::Save(const std::string& path, FileSystemCalls& calls)
{
    FileResult result = SaveDocument(doc_, path, calls);
    if (!result.Done())
        return result;
    doc_.changed_ = false;
    // The history learns the saved state only after the write has reported success.
    history_.MarkSaved(doc_);
    Notify(FileNotice(ChangeCause::Saved));
    return result;
}

void DocumentSession::BeginRead()
{
    // Kept so that AbandonRead can put back the name and radio flag that the read changes.
    fileBeforeRead_ = FileBefore{doc_.fileName_, doc_.fromRadio_};
    doc_.MarkReadFromRadio();
    Notify(FileNotice(ChangeCause::ReadStarted));
}

void DocumentSession::ApplyRead(const Document& read, std::string radioTypeBefore, Replacement how)
{
    const Before before = Remember();
    // Taken as its own copy: the caller may name the document's own code, which the read replaces.
    const EditStep step = ReadFromRadioStep(radioTypeBefore);
    // Cleared before the read is applied, so a later AbandonRead finds nothing to restore.
    fileBeforeRead_.reset();
    doc_.channels = read.channels;
    doc_.menus = read.menus;
    doc_.SetComment(read.Comment());
    doc_.SetRadioType(read.RadioType());
    doc_.SetUnit1200(read.Unit1200());
    Finish(step, before, ChangeCause::Replaced, how);
}

void DocumentSession::AbandonRead()
{
    // Without a read under way, including after ApplyRead, there is nothing to restore and nothing
    // is told.
    if (!fileBeforeRead_)
        return;
    doc_.fileName_ = std::move(fileBeforeRead_->fileName);
    doc_.fromRadio_ = fileBeforeRead_->fromRadio;
    fileBeforeRead_.reset();
    Notify(FileNotice(ChangeCause::ReadAbandoned));
}

}  // namespace larkspur
