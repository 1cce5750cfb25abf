#pragma once
// Prompts for widget tests: each test scripts the prompts it expects, in order, with the answer
// to give. Every prompt shown is recorded; a prompt that was not scripted (or of another kind than
// the next scripted one) fails the test and is answered as if cancelled. Prompts still scripted
// when the object goes away fail the test too.
//
//   ScriptedPrompts prompts;                       // installs itself, restores the real ones after
//   prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes)
//          .ExpectSaveFile("/tmp/x.lkp")
//          .Expect(PromptKind::Error);
//   ... run the command ...
//   EXPECT_EQ(prompts.Texts(), QStringList{...});
#include "ui/common/Prompts.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace larkspur::test {

enum class PromptKind {
    Inform,
    InformWithCancel,
    Warn,
    Error,
    ErrorWithChoice,
    YesNo,
    YesNoCancel,
    OpenFile,
    SaveFile,
    Printer,
    Report,
    Differences,
    KeptValues
};

inline const char* PromptKindName(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Inform: return "Inform";
    case PromptKind::InformWithCancel: return "InformWithCancel";
    case PromptKind::Warn: return "Warn";
    case PromptKind::Error: return "Error";
    case PromptKind::ErrorWithChoice: return "ErrorWithChoice";
    case PromptKind::YesNo: return "AskYesNo";
    case PromptKind::YesNoCancel: return "AskYesNoCancel";
    case PromptKind::OpenFile: return "AskOpenFileName";
    case PromptKind::SaveFile: return "AskSaveFileName";
    case PromptKind::Printer: return "ChoosePrinter";
    case PromptKind::Report: return "ConfirmReport";
    case PromptKind::Differences: return "ShowDifferences";
    case PromptKind::KeptValues: return "ShowKeptValues";
    }
    return "?";
}

// One prompt as it was shown. For file dialogs `text` is the shown name and `folder` the folder; for
// a report `text` is its summary and `lines` its lines; a report with a choice gives the report of the
// choice the user ended on, `choices` its captions and `folder` the choice's label.
struct ShownPrompt {
    PromptKind kind;
    QString text;
    QString folder;
    QStringList lines;
    QStringList choices{};
};

class ScriptedPrompts final : public Prompts {
public:
    ScriptedPrompts() { InstallPrompts(this); }
    ~ScriptedPrompts() override
    {
        InstallPrompts(nullptr);
        for (const Step& step : script_)
            ADD_FAILURE() << "scripted prompt never shown: " << PromptKindName(step.kind);
    }
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // A message box or question; `answer` is what the user clicks (ignored for plain messages).
    ScriptedPrompts& Expect(PromptKind kind, PromptAnswer answer = PromptAnswer::Ok)
    {
        script_.push_back(Step{kind, answer, std::nullopt, true});
        return *this;
    }
    // The open dialog; nullopt = the user cancels.
    ScriptedPrompts& ExpectOpenFile(std::optional<QString> chosen)
    {
        script_.push_back(Step{PromptKind::OpenFile, PromptAnswer::Ok, std::move(chosen), true});
        return *this;
    }
    // The save dialog; nullopt = the user cancels.
    ScriptedPrompts& ExpectSaveFile(std::optional<QString> chosen)
    {
        script_.push_back(Step{PromptKind::SaveFile, PromptAnswer::Ok, std::move(chosen), true});
        return *this;
    }
    // A report with a choice (where an imported list lands): the user picks `choice`, then answers.
    // Expect(PromptKind::Report, answer) keeps the choice shown first.
    ScriptedPrompts& ExpectReportChoice(int choice, PromptAnswer answer)
    {
        script_.push_back(Step{PromptKind::Report, answer, std::nullopt, true, choice});
        return *this;
    }
    // The print dialog; false = the user cancels.
    ScriptedPrompts& ExpectPrinter(bool accept)
    {
        script_.push_back(Step{PromptKind::Printer, PromptAnswer::Ok, std::nullopt, accept});
        return *this;
    }

    const std::vector<ShownPrompt>& Shown() const { return shown_; }
    // The texts of all prompts shown so far, in order (file dialogs give their shown name).
    QStringList Texts() const
    {
        QStringList texts;
        for (const ShownPrompt& prompt : shown_)
            texts << prompt.text;
        return texts;
    }
    bool Done() const { return script_.empty(); }
    void ClearShown() { shown_.clear(); }

    void inform(const QString& text) override { Next(PromptKind::Inform, text); }
    // Scripted with Expect(PromptKind::InformWithCancel, PromptAnswer::Ok or Cancel).
    PromptAnswer informWithCancel(const QString& text) override
    {
        const Step* step = Next(PromptKind::InformWithCancel, text);
        return step ? step->answer : PromptAnswer::Cancel;
    }
    void warn(const QString& text) override { Next(PromptKind::Warn, text); }
    void error(const QString& text) override { Next(PromptKind::Error, text); }
    // Scripted with Expect(PromptKind::ErrorWithChoice, PromptAnswer::Yes for the choice or Ok); the
    // choice's caption is the one line of the shown prompt.
    PromptAnswer errorWithChoice(const QString& text, const QString& choice) override
    {
        const Step* step = Next(PromptKind::ErrorWithChoice, text);
        shown_.back().lines = QStringList{choice};
        return step ? step->answer : PromptAnswer::Ok;
    }
    PromptAnswer askYesNo(const QString& text) override
    {
        const Step* step = Next(PromptKind::YesNo, text);
        return step ? step->answer : PromptAnswer::No;
    }
    PromptAnswer askYesNoCancel(const QString& text) override
    {
        const Step* step = Next(PromptKind::YesNoCancel, text);
        return step ? step->answer : PromptAnswer::Cancel;
    }
    std::optional<QString> askOpenFileName(const QString& folder, const QString& shownName) override
    {
        const Step* step = Next(PromptKind::OpenFile, shownName, folder);
        return step ? step->file : std::nullopt;
    }
    std::optional<QString> askSaveFileName(const QString& folder, const QString& shownName) override
    {
        const Step* step = Next(PromptKind::SaveFile, shownName, folder);
        return step ? step->file : std::nullopt;
    }
    bool choosePrinter(QPrinter&) override
    {
        const Step* step = Next(PromptKind::Printer, QString());
        return step && step->accept;
    }
    // The list and PDF dialogs are scripted as the open and save dialogs (ExpectOpenFile,
    // ExpectSaveFile).
    std::optional<QString> askOpenOtherFile(OtherFile, const QString& folder) override
    {
        const Step* step = Next(PromptKind::OpenFile, QString(), folder);
        return step ? step->file : std::nullopt;
    }
    std::optional<QString> askSaveOtherFile(OtherFile, const QString& folder,
                                            const QString& shownName) override
    {
        const Step* step = Next(PromptKind::SaveFile, shownName, folder);
        return step ? step->file : std::nullopt;
    }
    // Scripted with Expect(PromptKind::Report, PromptAnswer::Ok or Cancel).
    PromptAnswer confirmReport(const QString& summary, const QStringList& lines) override
    {
        const Step* step = Next(PromptKind::Report, summary);
        shown_.back().lines = lines;
        return step ? step->answer : PromptAnswer::Cancel;
    }

    // Scripted with Expect(PromptKind::Report, ...) or ExpectReportChoice; OK where the report of the
    // choice offers none fails the test.
    PromptAnswer confirmReportWithChoice(const QString& label, const QStringList& choices, int& chosen,
                                         const std::function<ReportContent(int)>& reportFor) override
    {
        const Step* step = Next(PromptKind::Report, QString(), label);
        if (step && step->choice >= 0)
            chosen = step->choice;
        const ReportContent content = reportFor(chosen);
        ShownPrompt& shown = shown_.back();
        shown.text = content.summary;
        shown.lines = content.lines;
        shown.choices = choices;
        if (!step)
            return PromptAnswer::Cancel;
        if (step->answer == PromptAnswer::Ok && !content.canGoOn) {
            ADD_FAILURE() << "OK is not offered in the report: " << content.summary.toStdString();
            return PromptAnswer::Cancel;
        }
        return step->answer;
    }

    // Scripted with Expect(PromptKind::Differences).
    void showDifferences(const QString& summary, const QStringList& lines) override
    {
        Next(PromptKind::Differences, summary);
        shown_.back().lines = lines;
    }

    // Scripted with Expect(PromptKind::KeptValues).
    void showKeptValues(const QString& summary, const QStringList& lines) override
    {
        Next(PromptKind::KeptValues, summary);
        shown_.back().lines = lines;
    }

private:
    struct Step {
        PromptKind kind;
        PromptAnswer answer;
        std::optional<QString> file;
        bool accept;
        int choice = -1;  // a report's choice, -1 for the one shown first
    };

    // Records the prompt and takes the next scripted step; nullptr (and a failure) when the
    // prompt was not the one expected.
    const Step* Next(PromptKind kind, const QString& text, const QString& folder = QString())
    {
        shown_.push_back(ShownPrompt{kind, text, folder, {}});
        if (script_.empty()) {
            ADD_FAILURE() << "unexpected prompt " << PromptKindName(kind) << ": " << text.toStdString();
            return nullptr;
        }
        if (script_.front().kind != kind) {
            ADD_FAILURE() << "expected prompt " << PromptKindName(script_.front().kind) << ", got "
                          << PromptKindName(kind) << ": " << text.toStdString();
            return nullptr;
        }
        current_ = script_.front();
        script_.pop_front();
        return &current_;
    }

    std::deque<Step> script_;
    std::vector<ShownPrompt> shown_;
    Step current_{};
};

}  // namespace larkspur::test
