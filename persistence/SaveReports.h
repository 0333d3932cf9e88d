#pragma once

#include <string>
#include <string_view>

namespace game {

// Where persistence reports what went wrong, and how it names accounts in the log.
class SaveReports {
public:
    // The controller's error report: the text goes to the log behind "UploadErrorMsg " and nowhere else.
    static void UploadErrorMsg(std::string_view text);
    // One analytics event through the SDK bridge (nothing without the SDK).
    static void TrackEvent(const std::string& eventName, const std::string& data = {});
    // Uuids and open ids reach the log as their first 6 characters and "…"; shorter texts and the fixed file
    // names "Uuid" and "Default" as they are.
    static std::string MaskId(std::string_view id);
};

}  // namespace game
