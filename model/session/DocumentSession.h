#pragma once
// The one path by which the document changes. The session owns the document and its edit history;
// every command hands its change to Apply(), which changes the document, marks it changed, records the
// undo step under its name and tells the listeners once what changed. Undo and Redo, New, Open, Save
// and a finished read go through it as well, so the changed flag, the history and the views can never
// disagree about the document.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "model/history/EditHistory.h"
#include "model/history/EditStep.h"
#include "model/session/ChangeNotice.h"

namespace larkspur {

class DocumentSession {
public:
    using Listener = std::function<void(const ChangeNotice&)>;

    // A new, unchanged document whose history starts here.
    DocumentSession() : DocumentSession(EditHistory::Limits{}) {}
    explicit DocumentSession(EditHistory::Limits limits) : history_(limits) { history_.Start(doc_); }
    DocumentSession(const DocumentSession&) = delete;
    DocumentSession& operator=(const DocumentSession&) = delete;

    const Document& document() const { return doc_; }
    const EditHistory& history() const { return history_; }

    // Listeners are told after each change, in the order they were added; the number returned takes
    // one away again.
    std::size_t Listen(Listener listener);
    void StopListening(std::size_t id);

    // An edit by the user: `edit` changes the document (and may return a result, passed on). The
    // document is then changed, whatever `edit` achieved (a command that ran counts, as the radio's
    // own program counts it); when the content differs from the last step's, the step is recorded and
    // the listeners hear which channels, menu rows and texts differ from before the edit.
    template <typename Edit>
    auto Apply(const EditStep& step, Edit&& edit)
    {
        const Before before = Remember();
        if constexpr (std::is_void_v<std::invoke_result_t<Edit&, Document&>>) {
            edit(doc_);
            Finish(step, before);
        } else {
            auto result = edit(doc_);
            Finish(step, before);
            return result;
        }
    }
    // The next edit starts a step of its own (the focus moved on).
    void EndMerge() { history_.EndMerge(); }

    // Takes back the last step or repeats the one taken back; false when there is none.
    bool Undo();
    bool Redo();

    // Start-up, and the command line's documents: the radio type and unit of the settings, the menu
    // defaults of that type, nothing changed and no history.
    void Begin(std::string_view radioType, bool unit1200);
    // The 1200 MHz unit switched in the Radio menu: a setting of the radio, not an edit.
    void SetUnit1200(bool fitted);
    // The document's own correction of a value it cannot hold (a PF key naming a menu the radio type
    // lacks gets the row's default), as the radio makes it: no edit, no step, no flag.
    template <typename Correction>
    void Correct(Correction&& correction)
    {
        std::forward<Correction>(correction)(doc_);
    }

    // New, Open and Save as DocumentLifecycle.h describes them; a new or opened document has no
    // history and is unchanged, a saved one is unchanged and its content is the one on disk.
    void New();
    // A document made elsewhere (a simulated radio's contents, a test's) becomes the session's as an
    // opened file does: unchanged, no history.
    void Replace(Document doc, Replacement how = Replacement::Open);
    // `how` tells the views whether the file came from File > Open (and its kin) or the command line.
    FileResult Open(const std::string& path, OpenMenus menus, OtherContents other = OtherContents::Refuse,
                    Replacement how = Replacement::Open);
    FileResult Save(const std::string& path, FileSystemCalls& calls = PlatformFileSystem());

    // A read from the radio: it starts with the caption naming the radio, and works on a copy of the
    // document (ReadCopy). A read that completed is applied here in one step: the channels, menus and
    // radio type it brought, the step "Read from Radio" and the flag set. A read that failed or was
    // cancelled is abandoned: the file name and caption go back to what they were, and nothing else
    // of the document was ever touched.
    void BeginRead();
    Document ReadCopy() const { return doc_; }
    // A backup of a radio opened is applied the same way, told as Replacement::Backup.
    void ApplyRead(const Document& read, std::string radioTypeBefore, Replacement how = Replacement::Read);
    void AbandonRead();

private:
    // The document as an edit found it, to tell what the edit changed.
    struct Before {
        DocumentContent content;
        std::string radioType;
        bool unit1200 = false;
    };
    Before Remember() const { return {ContentOf(doc_), doc_.RadioType(), doc_.Unit1200()}; }
    void Finish(const EditStep& step, const Before& before, ChangeCause cause = ChangeCause::Edit,
                Replacement how = Replacement::None);
    bool Step(bool (EditHistory::*move)(Document&), ChangeCause cause);
    void Notify(const ChangeNotice& notice);

    Document doc_;
    EditHistory history_;
    std::vector<std::pair<std::size_t, Listener>> listeners_;
    std::size_t nextListener_ = 0;
    // The file name and caption before the read that runs.
    struct FileBefore {
        std::string fileName;
        bool fromRadio = false;
    };
    std::optional<FileBefore> fileBeforeRead_;
};

}  // namespace larkspur
