// Pictures from the network: offer banners and profile pictures, downloaded once into files of the persistent
// data folder and turned into sprites for the screens. Only https addresses are fetched; the file name never
// comes from the address; a body or a picture over the caps is not written.
#include "controller/GameManager.h"
#include "framework/sdk/DownloadedImageFile.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/net/HttpRequest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <filesystem>

namespace game {

namespace {

constexpr const char* kFbFolder = "FBDownLoadImage";
constexpr const char* kDefaultDownloadFolder = "DownloadData";
// The texture a picture is read into before it takes the picture's size.
constexpr int kTextureWidth = 670;
constexpr int kTextureHeight = 800;

void Fire(const std::string& group) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", group);
}

// A path under the persistent folder, relative to it; none for a path elsewhere.
std::optional<std::string> RelativeToPersistent(const std::string& path) {
    const std::filesystem::path p(path);
    if (!p.is_absolute()) return path;
    const std::filesystem::path root(engine::Files::RootPath(engine::FileRoot::Persistent));
    // Both sides are compared as text, without touching the disk. With a root of /data/app,
    // "/data/app/x/../a.png" gives "a.png", while "/data/b/a.png" gives "../b/a.png" and is
    // refused.
    const auto relative = p.lexically_normal().lexically_relative(root.lexically_normal());
    // The empty test must come first, because an empty path has no first part to read.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative.generic_string();
}

}  // namespace

// The result is relative to the persistent folder. `DownLoadActivityImg` saves under this path, so
// a screen that asks here with the same address looks for the same file.
std::string GameManager::ActivityImagePath(const std::string& url) {
    const std::string folder = ActivityImageFolder ? ActivityImageFolder() : kDefaultDownloadFolder;
    return folder + "/" + DownloadedImageFile::NameFor(url);
}

void GameManager::DownLoadActivityImg(const std::string& url) {
    if (!DownloadedImageFile::IsHttps(url)) {
        engine::Log::Warning("DownLoadActivityImg: only https pictures are fetched");
        return;
    }
    engine::Files::CreateDirectory(engine::FileRoot::Persistent,
                                   ActivityImageFolder ? ActivityImageFolder() : kDefaultDownloadFolder);
    const std::string path = ActivityImagePath(url);
    // A picture already on disk ends the call without a download and without a refresh event.
    if (engine::Files::Exists(engine::FileRoot::Persistent, path)) return;
    StartCoroutine(DownImg(url, path, ""));
}

// The strings are taken by value because the routine goes on after its caller has returned;
// references could dangle at the first `co_await`.
engine::Routine GameManager::DownImg(std::string url, std::string savePath, std::string eventStr) {
    // `DownLoadFbImage` leaves the check of the address to this one.
    if (!DownloadedImageFile::IsHttps(url)) {
        engine::Log::Warning("DownImg: only https pictures are fetched");
        co_return;
    }
    auto request = engine::HttpRequest::Get(url);
    // The size limit has to be set before the request is sent.
    request->SetMaxBytes(DownloadedImageFile::kMaxBytes);
    const auto sent = request->SendWebRequest();
    co_await sent;
    // A failed download leaves no file behind, so the next `DownLoadActivityImg` for this address
    // tries again.
    if (request->result() != engine::HttpRequest::Result::Success) {
        engine::Log::Debug("DownImg: the download failed: " + request->error());
        co_return;
    }
    engine::Texture2D texture(kTextureWidth, kTextureHeight);
    // The body is decoded before anything is saved, so an error page sent with a success status
    // does not become a file.
    if (!texture.LoadImage(request->text())) {
        engine::Log::Warning("DownImg: the answer is no picture; nothing is written");
        co_return;
    }
    // The size can be checked only after `LoadImage`, which gives the texture the picture's own
    // size. A side of exactly `kMaxSide` is accepted.
    if (texture.width() > DownloadedImageFile::kMaxSide || texture.height() > DownloadedImageFile::kMaxSide) {
        engine::Log::Warningf("DownImg: a picture of {} x {} is too large; nothing is written", texture.width(),
                              texture.height());
        co_return;
    }
    // What is written is the decoded picture encoded again as PNG, not the bytes received, so the
    // file is PNG whatever format came in.
    if (!engine::Files::WriteAllText(engine::FileRoot::Persistent, savePath, texture.EncodeToPNG())) {
        engine::Log::Warning("DownImg: the picture could not be written: " + engine::Files::LastError());
        co_return;
    }
    // The events follow the successful write, so a screen that refreshes on them finds the file.
    Fire(RefreshGroups::kCheckDynamicOffers);
    if (!eventStr.empty()) Fire(eventStr);
}

std::string GameManager::GetFBImageSavePath() {
    return (std::filesystem::path(engine::Files::RootPath(engine::FileRoot::Persistent)) / kFbFolder).string();
}

void GameManager::DownLoadFbImage(const std::string& url, const std::string& savePath) {
    // A plain name of the profile-picture folder, given alone or as that file's path.
    const std::filesystem::path given(savePath);
    // "me.png" and the full path of me.png inside `GetFBImageSavePath()` both give the name
    // "me.png"; "other/me.png" fails the folder test below.
    const std::string name = given.filename().string();
    const bool inFolder =
        !given.has_parent_path() ||
        given.parent_path().lexically_normal() == std::filesystem::path(GetFBImageSavePath()).lexically_normal();
    if (!inFolder || !DownloadedImageFile::IsPlainName(name)) {
        engine::Log::Warning("DownLoadFbImage: a picture is kept only as a plain file of \"FBDownLoadImage\"");
        return;
    }
    engine::Files::CreateDirectory(engine::FileRoot::Persistent, kFbFolder);
    // Unlike the offer banners, there is no look for an existing file, so each call downloads
    // again and a new picture replaces the old one under the same name.
    StartCoroutine(DownImg(url, std::string(kFbFolder) + "/" + name, RefreshGroups::kRefreshFbLogin));
}

// Takes a relative path or an absolute one under the persistent folder. A path elsewhere, an
// unreadable or oversized file and a body that is no picture all give null, so callers must be
// ready for it.
engine::Ref<engine::Sprite> GameManager::GetDownLoadSprite(const std::string& filePath) {
    const auto relative = RelativeToPersistent(filePath);
    const auto bytes = relative ? engine::Files::ReadAllText(engine::FileRoot::Persistent, *relative) : std::nullopt;
    // The texture comes from `Object::New` because the sprite still uses it after this method
    // returns; `DownImg` needs its own only until the file is written and keeps it as a local.
    auto* texture = engine::Object::New<engine::Texture2D>(kTextureWidth, kTextureHeight);
    if (!bytes || bytes->size() > DownloadedImageFile::kMaxBytes || !texture->LoadImage(*bytes)) {
        engine::Log::Info("-------------SpriteFial");
        return nullptr;
    }
    // The sprite covers the whole picture and has its pivot in the middle.
    engine::Sprite* sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f});
    engine::Log::Info(sprite ? "-------------SpriteSuccess" : "-------------SpriteFial");
    return sprite;
}

}  // namespace game
