#pragma once
// What kind of failure a store error is. Only Damaged says anything about
// the file's contents; the others are about the file's surroundings (another
// program holding it, a read-only file or folder, a full disk) or the value
// itself (TooLarge: more than the store keeps), and leave the file as it was.
namespace ag {

enum class StoreFault { Other, Damaged, Busy, ReadOnly, Full, TooLarge };

// A few words for the player on a fault ("the disk is full").
const char* DescribeStoreFault(StoreFault fault);

}  // namespace ag
