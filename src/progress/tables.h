#pragma once

#include "runtime/asset.h"
#include "runtime/console.h"
#include "runtime/table.h"

namespace qp {

// For the tables that the game can do without: one that is missing reads as empty.
inline Table readTableOrEmpty(std::string_view name) {
    try {
        return Table::read(name);
    } catch (const AssetError& error) {
        debugLog(error.what());
        return {};
    }
}

}  // namespace qp
