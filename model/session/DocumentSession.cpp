#include "model/session/DocumentSession.h"

#include <algorithm>

namespace larkspur {

std::size_t DocumentSession::Listen(Listener listener)
{
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void DocumentSession::StopListening(std::size_t id)
{
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void DocumentSession::Notify(DocumentChange what)
{
    // A listener may add or remove listeners while it is told: the list is walked as it was.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener(what);
}

void DocumentSession::Finish(const EditStep& step, DocumentChange what)
{
    doc_.changed_ = true;
    // Nothing to redraw when the edit moved nothing: neither the document nor its history shows it.
    if (history_.Record(doc_, step))
        Notify(what);
}

bool DocumentSession::Step(bool (EditHistory::*move)(Document&))
{
    const std::string radioType = doc_.RadioType();
    if (!(history_.*move)(doc_))
        return false;
    DocumentChange what = DocumentChange::Channels | DocumentChange::Menus | DocumentChange::Comment;
    if (doc_.RadioType() != radioType)
        what = what | DocumentChange::RadioType;
    Notify(what);
    return true;
}

bool DocumentSession::Undo() { return Step(&EditHistory::Undo); }

bool DocumentSession::Redo() { return Step(&EditHistory::Redo); }

void DocumentSession::Begin(std::string_view radioType, bool unit1200)
{
    doc_.SetRadioType(radioType);
    doc_.SetUnit1200(unit1200);
    doc_.menus.LoadMenuDefaults(doc_.Market());
    doc_.changed_ = false;
    history_.Start(doc_);
    Notify(DocumentChange::Everything);
}

void DocumentSession::SetUnit1200(bool fitted)
{
    doc_.SetUnit1200(fitted);
    Notify(DocumentChange::RadioType);
}

void DocumentSession::New()
{
    NewDocument(doc_);
    doc_.changed_ = false;
    history_.Start(doc_);
    Notify(DocumentChange::Everything);
}

void DocumentSession::Replace(Document doc)
{
    doc_ = std::move(doc);
    doc_.changed_ = false;
    history_.Start(doc_);
    Notify(DocumentChange::Everything);
}

FileResult DocumentSession::Open(const std::string& path, OpenMenus menus, OtherContents other)
{
    FileResult result = OpenDocument(doc_, path, menus, other);
    if (!result.Done())
        return result;
    doc_.changed_ = false;
    history_.Start(doc_);
    Notify(DocumentChange::Everything);
    return result;
}

FileResult DocumentSession::Save(const std::string& path, FileSystemCalls& calls)
{
    FileResult result = SaveDocument(doc_, path, calls);
    if (!result.Done())
        return result;
    doc_.changed_ = false;
    history_.MarkSaved(doc_);
    Notify(DocumentChange::File);
    return result;
}

void DocumentSession::BeginRead()
{
    fileBeforeRead_ = FileBefore{doc_.fileName_, doc_.fromRadio_};
    doc_.MarkReadFromRadio();
    Notify(DocumentChange::File);
}

void DocumentSession::ApplyRead(const Document& read, std::string radioTypeBefore)
{
    // Taken as its own copy: the caller may name the document's own code, which the read replaces.
    const EditStep step = ReadFromRadioStep(radioTypeBefore);
    fileBeforeRead_.reset();
    doc_.channels = read.channels;
    doc_.menus = read.menus;
    doc_.SetComment(read.Comment());
    doc_.SetRadioType(read.RadioType());
    doc_.SetUnit1200(read.Unit1200());
    Finish(step, DocumentChange::Everything);
}

void DocumentSession::AbandonRead()
{
    if (!fileBeforeRead_)
        return;
    doc_.fileName_ = std::move(fileBeforeRead_->fileName);
    doc_.fromRadio_ = fileBeforeRead_->fromRadio;
    fileBeforeRead_.reset();
    Notify(DocumentChange::File);
}

}  // namespace larkspur
