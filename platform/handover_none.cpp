#include "platform/handover.h"

// Without a session bus there is no running copy to reach, and nothing to offer.
namespace platform::handover {

bool send(const QString&) { return false; }

std::unique_ptr<QObject> listen(std::function<void(const QString& file)>) { return nullptr; }

}  // namespace platform::handover
