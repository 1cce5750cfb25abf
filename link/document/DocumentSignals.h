#pragma once
// The document session as Qt sees it: each change the session reports becomes one documentChanged
// signal, which every view of the document listens to (grid, menu page, comment line, caption, the
// Undo and Redo items, the status bar). Commands change the document through session().
#include <QObject>
#include <cstddef>

#include "model/session/DocumentSession.h"

namespace larkspur {

class DocumentSignals : public QObject {
    Q_OBJECT
public:
    explicit DocumentSignals(DocumentSession& session, QObject* parent = nullptr);
    ~DocumentSignals() override;

    DocumentSession& session() const { return session_; }
    const Document& document() const { return session_.document(); }

signals:
    // The document changed as `notice` tells: what it touched and how it came about.
    void documentChanged(const larkspur::ChangeNotice& notice);

private:
    DocumentSession& session_;
    std::size_t listener_;
};

}  // namespace larkspur
