/*
 * Subscribes to the session when constructed and re-emits each notice as documentChanged; the
 * destructor unsubscribes with the same listener id, so the session never calls into a destroyed
 * object.
 */
#include "link/document/DocumentSignals.h"

namespace larkspur {

DocumentSignals::DocumentSignals(DocumentSession& session, QObject* parent)
    : QObject(parent), session_(session),
      listener_(session.Listen([this](const ChangeNotice& notice) { emit documentChanged(notice); }))
{}

DocumentSignals::~DocumentSignals() { session_.StopListening(listener_); }

}  // namespace larkspur
