#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// How a second copy of the program hands a reading file to the copy that is running: over the
// user's session bus, where the running copy offers one call, OpenReadingFile(path).
namespace platform::handover {

inline constexpr const char* kService = "com.kelvarovelmora.KelvaroVelmora";
inline constexpr const char* kPath = "/com/kelvarovelmora/KelvaroVelmora";
inline constexpr const char* kInterface = "com.kelvarovelmora.KelvaroVelmora";

// Sends `file` to the running copy; true once it has taken it.
bool send(const QString& file);

// Offers the call on the session bus; each file that arrives goes to `open` after the caller has
// had its answer. The offer lasts as long as the returned object. Nothing when there is no bus.
std::unique_ptr<QObject> listen(std::function<void(const QString& file)> open);

}  // namespace platform::handover
