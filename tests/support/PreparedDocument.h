#pragma once
// How a test sets up the document of a session: as if it had been opened so, unchanged and without
// history, told to the views as a new document is. Edits under test then go through the session as
// the commands send them.
#include <functional>
#include <utility>

#include "model/session/DocumentSession.h"

namespace larkspur::test {

inline void PrepareDocument(DocumentSession& session, const std::function<void(Document&)>& change)
{
    Document prepared = session.document();
    change(prepared);
    session.Replace(std::move(prepared));
}

}  // namespace larkspur::test
