#pragma once

#include <memory>
#include <string_view>

namespace qp {

// The client of the store that sells the game. As it stands here it is the client of a build with no store:
// never ready, and deaf to every call. A real client, or a test's, overrides it.
class StoreClient {
public:
    virtual ~StoreClient() = default;

    virtual void update() {}
    virtual void shutDown() {}
    virtual bool isInitialised() const { return false; }
    virtual bool statsAreReady() const { return false; }

    virtual bool hasAchievement(std::string_view /*id*/) const { return false; }
    virtual void setAchievement(std::string_view /*id*/) {}
    virtual void clearAchievement(std::string_view /*id*/) {}

    virtual bool screenshotRequested() const { return false; }
    // The file is one of the save area.
    virtual void submitScreenshot(std::string_view /*file*/, int /*width*/, int /*height*/) {}
};

StoreClient& storeClient();
// Hands the world another client.
void useStoreClient(std::unique_ptr<StoreClient> client);

}  // namespace qp
