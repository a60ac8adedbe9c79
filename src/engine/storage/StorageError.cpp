/*
 * Sorts system error numbers into the causes that a StorageError carries; one without a case here,
 * 0 included, becomes Other.
 */
#include "engine/storage/StorageError.h"

#include <cerrno>

namespace bellhop {

StorageError::Cause StorageError::CauseOf(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
            return Cause::Full;
        case EACCES:
        case EPERM:
            return Cause::Unwritable;
        case EROFS:
            return Cause::ReadOnlyDisk;
        default:
            return Cause::Other;
    }
}

}  // namespace bellhop
