#pragma once
// The undo and redo history of a document: every change is one step, kept as a copy of the
// document's content after it (the whole content is some tens of kilobytes, so copies are cheap and
// an undo is exact). The history is bounded in steps and in memory: the oldest steps go first. It
// also knows the content last opened or saved, so that undoing back to it clears the changed flag.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "model/document/Document.h"
#include "model/history/DocumentContent.h"
#include "model/history/EditStep.h"

namespace larkspur {

class EditHistory {
public:
    struct Limits {
        std::size_t steps = 200;
        std::size_t bytes = 16u << 20;  // the copies held, the content before the oldest step included
    };

    EditHistory() : EditHistory(Limits{}) {}
    explicit EditHistory(Limits limits);

    // New, Open: a history without steps, starting from the document as it is, which is also the
    // content on disk.
    void Start(const Document& doc);
    // After a change of the document: records it as one step named by `step`. Nothing is recorded
    // when the content is as after the last step (and, for a read, the radio type too). A step with
    // the merge key of the last step, while the merge is open, becomes part of that step. Any step
    // that could have been redone is dropped. True when the history changed.
    bool Record(const Document& doc, const EditStep& step);
    // The next edit starts a step of its own (focus left the box, the row or bank changed).
    void EndMerge() { mergeOpen_ = false; }
    // The document was saved: its content is now the one on disk.
    void MarkSaved(const Document& doc);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The name of the step Undo and Redo would take back or repeat; "" when there is none.
    std::string UndoName() const;
    std::string RedoName() const;
    // The same names as sentences, for the window to translate; empty when there is none.
    Sentence UndoStep() const;
    Sentence RedoStep() const;

    // Takes back the last step: the document's content as before it (and the radio type a read
    // replaced). The changed flag becomes 0 when the content is the one last opened or saved, else 1.
    // False (and the document untouched) when there is nothing to undo.
    bool Undo(Document& doc);
    // Repeats the step last taken back, with the changed flag as for Undo.
    bool Redo(Document& doc);

    std::size_t StepCount() const { return steps_.size(); }  // undoable and redoable together
    std::size_t HeldBytes() const { return heldBytes_; }

private:
    using Content = std::shared_ptr<const DocumentContent>;
    struct Step {
        Sentence name;
        std::string mergeKey;
        Content after;
        std::optional<std::string> radioTypeBefore;
        std::optional<std::string> radioTypeAfter;
        std::size_t bytes = 0;  // of `after`; 0 when it is the content before the step, shared
    };

    const Content& Present() const { return done_ == 0 ? base_ : steps_[done_ - 1].after; }
    const Content& Before(std::size_t step) const { return step == 0 ? base_ : steps_[step - 1].after; }
    void DropRedoable();
    void DropOldest();
    void KeepWithinLimits();
    void Show(Document& doc, const Content& content) const;

    Limits limits_;
    Content base_;  // the content before the oldest step kept
    std::deque<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are done, the rest were taken back
    bool mergeOpen_ = false;
    Content saved_;  // the content last opened or saved; none before Start
    std::size_t baseBytes_ = 0;
    std::size_t heldBytes_ = 0;
};

}  // namespace larkspur
