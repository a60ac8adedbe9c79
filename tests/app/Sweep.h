#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bellhop {

/// The sweeps, as flags that an excuse combines.
enum class Sweep : unsigned {
    /// The game is killed at a point of the flow, and started again at once.
    Kill = 1,
    /// One commit fails, and the next one writes what it held.
    FailedCommit = 2,
    /// A commit fails, and so does every one after it until the game is killed at rest.
    FailedUntilKilled = 4,
    /// One commit fails, the next ones succeed, and the game is killed before it has caught up with what the failure
    /// held back: reports to the host and the backend, retries, uploads.
    KilledAfterRecovery = 8,
};

constexpr Sweep operator|(Sweep a, Sweep b) {
    return static_cast<Sweep>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Covers(Sweep sweeps, Sweep one) {
    return (static_cast<unsigned>(sweeps) & static_cast<unsigned>(one)) != 0;
}

inline constexpr Sweep kEverySweep =
    Sweep::Kill | Sweep::FailedCommit | Sweep::FailedUntilKilled | Sweep::KilledAfterRecovery;
/// The sweeps that kill the game in the middle of a flow.
inline constexpr Sweep kAnyKill = Sweep::Kill | Sweep::KilledAfterRecovery;

/// A saved key that may end otherwise than in the run that was never killed, with why, in which sweeps and from which
/// moment: the reason holds there, and a key that is saved late shows everywhere else.
struct Excuse {
    std::string key;
    std::string reason;
    Sweep sweeps = kEverySweep;
    /// The excuse holds from the first touch until this window has shown in the flow: only where it had not shown by
    /// the kill, or by the first commit that failed. Empty, to the end.
    std::string until = {};
    /// The excuse holds only where an order was paid anew after the restart: re-issued, or bought again.
    bool onlyWherePaidAnew = false;
    /// The excuse holds only for a time that both runs hold, not for a key that one of them lacks.
    bool onlyItsTime = false;
};

/// Something that a player does which grants or spends, from the first touch until the game is at rest again.
struct SweptFlow {
    std::string name;
    /// Steps that write the starting save and set up the host, before the first launch.
    std::string save;
    /// Steps from the launch to the screen on which the flow begins.
    std::string screen;
    /// The touches from the first one to rest. What the flow grants and spends is on the disk when the last step ends.
    std::string act;
    /// Steps that a player takes after the flow, in every run, before its state is compared: they bring what the flow
    /// rightly leaves owed after a restart, such as what a screen pays when it next shows.
    std::string settle;
    /// The saved key that the flow changes once it has gone through: a player who sees it unchanged after a restart
    /// goes through the flow again.
    std::string doneKey;
    /// Why the done key rightly ends the act as it began it, where it does; empty where the act must change it on the
    /// disk by rest, or the player who restarts then goes through the flow again and is paid twice.
    std::string doneKeyKept = {};
    /// The act plays a level, and the kills begin in the frame that decides it: won, lost or offering a revive. A kill
    /// during play loses the level, as it must.
    bool fromLevelEnd = false;
    /// The flow's screen opens by itself at a login, so a restart leads straight to it rather than to the hub.
    bool atLogin = false;
    /// Why a kill, or a failed commit, still loses or doubles something in this flow; empty where it must not.
    std::string killFault;
    std::string commitFault;
    /// The same for a kill after a commit that failed and recovered, before the game has caught up.
    std::string recoveryFault = {};
    /// Saved keys that may differ after a kill or a failed commit in this flow: a fault that is known and being
    /// mended, or a state that is rightly made again.
    std::vector<Excuse> mayDiffer = {};
};

inline void PrintTo(const SweptFlow& flow, std::ostream* out) {
    *out << flow.name;
}

/// The flows that the sweeps go through; defined with their scripts.
const std::vector<SweptFlow>& SweptFlows();

/// Every saved value, by key, what the host still owes and the payments made.
using SaveState = std::map<std::string, std::string>;

/// Every value that the save in that profile holds, by key, read as another program would read it.
SaveState ReadSave(const std::filesystem::path& profile);

/// A value that the stand-in backend stores: under an account, by a key.
using StoredRecords = std::map<std::pair<std::string, std::string>, std::string>;

/// What the stand-in backend of that profile stores; nothing when it has no file yet.
StoredRecords ReadBackend(const std::filesystem::path& profile);

/// What a cloud record holds otherwise than the save, one line a key: each of its values, its change stamp among them,
/// must be the one that the save holds under its key, as the record's rules write it; a time may lie `slack` seconds
/// away.
std::string RecordDifferences(std::string_view record, const SaveState& save, double slack);

/// Where a run was killed, or its first commit failed: by which sweep, and which windows, or widgets that an excuse
/// names, had shown in the flow by then.
struct Moment {
    Sweep sweep = Sweep::Kill;
    std::set<std::string, std::less<>> shown;
    /// After the restart an order was paid anew: the host re-issued it, or the player went through the flow again.
    bool paidAnew = false;
};

/// What differs between the state of the run that was never killed and this one, one line a key, save what the flow
/// or every flow excuses at that moment; time stamps may differ by `slack` seconds.
std::string Differences(const SaveState& reference, const SaveState& state, double slack, const SweptFlow& flow,
                        const Moment& moment);

}  // namespace bellhop
