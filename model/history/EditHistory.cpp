/*
 * Keeps an undo and redo history of document content as a base snapshot plus a deque of steps,
 * each holding a shared pointer to the content after it. Record adds a step after an edit or a
 * read, folding consecutive edits with the same merge key into the last step. Undo and Redo put
 * back a snapshot and, for a read, the radio type. done_ counts the applied steps; those past it
 * are redoable and are dropped when a new step is recorded. saved_ points to the content last
 * saved, so the changed flag follows it.
 */
#include "model/history/EditHistory.h"

#include <algorithm>

namespace larkspur {

EditHistory::EditHistory(Limits limits) : limits_(limits)
{
    // A limit of zero steps is raised to one, so the step just recorded can always be kept.
    limits_.steps = std::max<std::size_t>(limits_.steps, 1);
}

void EditHistory::Start(const Document& doc)
{
    base_ = std::make_shared<const DocumentContent>(ContentOf(doc));
    baseBytes_ = ContentBytes(*base_);
    heldBytes_ = baseBytes_;
    steps_.clear();
    done_ = 0;
    mergeOpen_ = false;
    // The content the history starts from counts as saved.
    saved_ = base_;
}

bool EditHistory::Record(const Document& doc, const EditStep& step)
{
    if (!base_) {
        // Nothing is known of the content before this change; the history begins after it.
        Start(doc);
        // With the earlier content unknown, no snapshot counts as saved; false because no step was
        // added.
        saved_.reset();
        return false;
    }
    // A step that carries a radio type from before is a read, which is never merged.
    const bool read = step.radioTypeBefore.has_value();
    const bool sameContent = HoldsContent(doc, *Present());

    // Merging needs an open merge, a non-empty key matching the last step's, and at least one
    // applied step with nothing redoable.
    const bool merging = mergeOpen_ && !read && !step.mergeKey.empty() && done_ > 0 &&
                         done_ == steps_.size() && steps_.back().mergeKey == step.mergeKey;
    if (merging) {
        if (sameContent)
            return false;
        Step& last = steps_.back();
        // The old snapshot's bytes leave the total before it is replaced or removed.
        heldBytes_ -= last.bytes;
        if (HoldsContent(doc, *Before(done_ - 1))) {
            // Typed back to what it was before: the step has nothing left to undo.
            steps_.pop_back();
            --done_;
            mergeOpen_ = false;
            return true;
        }
        last.after = std::make_shared<const DocumentContent>(ContentOf(doc));
        last.bytes = ContentBytes(*last.after);
        heldBytes_ += last.bytes;
        KeepWithinLimits();
        return true;
    }

    // Unchanged content records nothing, unless a read changed the radio type.
    if (sameContent && (!read || *step.radioTypeBefore == doc.RadioType()))
        return false;
    DropRedoable();
    // The step's content starts as the present snapshot with zero bytes, so a read that changed
    // only the radio type shares that snapshot and adds no memory.
    Step added{step.name, step.mergeKey, Present(), std::nullopt, std::nullopt, 0};
    if (!sameContent) {
        added.after = std::make_shared<const DocumentContent>(ContentOf(doc));
        added.bytes = ContentBytes(*added.after);
    }
    if (read) {
        added.radioTypeBefore = step.radioTypeBefore;
        added.radioTypeAfter = doc.RadioType();
    }
    heldBytes_ += added.bytes;
    steps_.push_back(std::move(added));
    ++done_;
    mergeOpen_ = !step.mergeKey.empty();
    KeepWithinLimits();
    return true;
}

void EditHistory::MarkSaved(const Document& doc)
{
    // Sharing the present snapshot lets Show match the saved content by pointer.
    if (base_ && HoldsContent(doc, *Present()))
        saved_ = Present();
    else
        saved_ = std::make_shared<const DocumentContent>(ContentOf(doc));
    // Typing after the save is a step of its own, so that Undo stops at the saved content.
    mergeOpen_ = false;
}

std::string EditHistory::UndoName() const { return English(UndoStep()); }

std::string EditHistory::RedoName() const { return English(RedoStep()); }

Sentence EditHistory::UndoStep() const { return CanUndo() ? steps_[done_ - 1].name : Sentence{}; }

Sentence EditHistory::RedoStep() const { return CanRedo() ? steps_[done_].name : Sentence{}; }

bool EditHistory::Undo(Document& doc)
{
    if (!CanUndo())
        return false;
    const Step& step = steps_[done_ - 1];
    Show(doc, Before(done_ - 1));
    if (step.radioTypeBefore)
        doc.SetRadioType(*step.radioTypeBefore);
    --done_;
    mergeOpen_ = false;
    return true;
}

bool EditHistory::Redo(Document& doc)
{
    if (!CanRedo())
        return false;
    const Step& step = steps_[done_];
    Show(doc, step.after);
    if (step.radioTypeAfter)
        doc.SetRadioType(*step.radioTypeAfter);
    ++done_;
    mergeOpen_ = false;
    return true;
}

void EditHistory::Show(Document& doc, const Content& content) const
{
    RestoreContent(doc, *content);
    // The document counts as unchanged when the content is the saved snapshot, by pointer or by
    // value; with nothing saved, it always counts as changed.
    doc.changed_ = !(saved_ && (saved_ == content || *saved_ == *content));
}

void EditHistory::DropRedoable()
{
    while (steps_.size() > done_) {
        heldBytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
}

void EditHistory::DropOldest()
{
    Step& oldest = steps_.front();
    // The content after the oldest step becomes the base; the old base goes unless they are one.
    if (oldest.bytes != 0) {
        // The old base's bytes leave the total; the step's bytes, already counted, become the
        // base's.
        heldBytes_ -= baseBytes_;
        baseBytes_ = oldest.bytes;
    }
    base_ = oldest.after;
    steps_.pop_front();
    --done_;
}

void EditHistory::KeepWithinLimits()
{
    // The step just recorded stays whatever it takes.
    while (steps_.size() > 1 && done_ > 1 && (steps_.size() > limits_.steps || heldBytes_ > limits_.bytes))
        DropOldest();
}

}  // namespace larkspur
