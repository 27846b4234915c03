/*
 * Keeps the current store client, at first the one that does nothing; replacing it destroys the
 * old one, so references from storeClient must not be kept across that.
 */
#include "runtime/store.h"

#include "runtime/world.h"

namespace qp {
namespace {

struct Store {
    std::unique_ptr<StoreClient> client = std::make_unique<StoreClient>();
};

}  // namespace

StoreClient& storeClient() { return *global<Store>().client; }

void useStoreClient(std::unique_ptr<StoreClient> client) { global<Store>().client = std::move(client); }

}  // namespace qp
