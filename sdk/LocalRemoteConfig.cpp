// LocalRemoteConfig.cpp: defaults, the fetch on the background thread, activation, the kept file.
#include "sdk/LocalRemoteConfig.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Reachability.h"
#include "sdk/MainThread.h"

namespace sdk {
namespace {

// Serves settings from two layers: activated values first, then the in-app defaults. A fetch reads
// the URL on the background thread and comes back through MainThread to Receive, which filters the
// answer against the defaults and holds it in fetched_ until ActivateAsync moves it into
// activated_. Defaults therefore need to be registered before an answer arrives, or its values are
// accepted without a type to compare with. The fetch information and activated values are written
// to the kept file as they change and loaded again in the constructor.
constexpr std::size_t kMaxAnswerBytes = 1 << 20;
/// An answer with more keys than this is refused whole: the game knows nine.
constexpr std::size_t kMaxAnswerKeys = 256;
/// A setting whose default is a whole number (seconds, counts) takes a number from 0 to a
/// day; the game reads a fraction as its whole part.
constexpr double kMaxWholeSetting = 86400;

// Serves both as the type test in Accept and as wording for warnings. Whole numbers and fractions
// are the same kind, so a default of 3 can be replaced by 2.5.
std::string KindOf(const sg::Json& value) {
    if (value.is_boolean()) return "a bool";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    return "null";
}

bool IsSetting(const sg::Json& value) {
    return value.is_boolean() || value.is_number() || value.is_string();
}

// "Pending" reaches the file when an earlier fetched set is activated while another fetch is under
// way; Load reads it back as Failure.
const char* StatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Failure";
}

}  // namespace

// Without a data folder file_ stays empty, which turns Load and Keep into no-ops. Loading here
// makes the kept values readable before the first fetch.
LocalRemoteConfig::LocalRemoteConfig(Options options) : options_(std::move(options)) {
    if (!options_.dataDir.empty()) file_ = options_.dataDir / "remote-config.json";
    Load();
}

// Replaces the whole earlier set, even when the new one is not an object. The defaults are in
// force on return; only `done` waits for the next hand-off.
void LocalRemoteConfig::SetDefaultsAsync(sg::Json defaults, std::function<void()> done) {
    defaults_ = sg::Json::object();
    if (defaults.is_object()) {
        for (auto& [key, value] : defaults.items()) {
            if (IsSetting(value))
                defaults_[key] = value;
            else
                sg::Log::Warning("Remote config: the default of \"" + key + "\" is " +
                                 KindOf(value) + "; it is not registered");
        }
    } else {
        sg::Log::Warning("Remote config: the defaults are not a JSON object; none registered");
    }
    MainThread::EnsurePumped();
    MainThread::Post(std::move(done));
}

void LocalRemoteConfig::FetchAsync(double cacheExpirationSeconds,
                                   std::function<void(TaskStatus)> done) {
    MainThread::EnsurePumped();
    // With an expiration of 3600 and a fetch at 1000, a call at 4599 is still fresh (3599 < 3600)
    // and one at 4600 asks again. A failure since then ends the freshness too, although fetchTime
    // keeps the last success.
    const bool fresh =
        cacheExpirationSeconds > 0 && info_.lastFetchStatus == LastFetchStatus::Success &&
        static_cast<double>(sg::Clock::UnixSeconds() - info_.fetchTime) < cacheExpirationSeconds;
    if (fresh) {
        MainThread::Post([done] { done(TaskStatus::RanToCompletion); });
        return;
    }
    if (!sg::Reachability::IsReachable()) {
        Fail("the device reports no network");
        MainThread::Post([done] { done(TaskStatus::Faulted); });
        return;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The job copies what it needs and holds the service only weakly, so the background thread
    // never touches its members. If the service is gone at the hand-off, the answer is dropped and
    // `done` is not called. The service must be owned by a shared_ptr, or this pointer is empty.
    std::weak_ptr<LocalRemoteConfig> self = weak_from_this();
    MainThread::RunInBackground(
        [read = options_.read, url = options_.serverUrl, timeout = options_.timeout, self, done] {
            UrlReadResult answer = read(url, timeout, kMaxAnswerBytes);
            return std::function<void()>([self, answer = std::move(answer), done] {
                if (auto service = self.lock()) service->Receive(answer, done);
            });
        });
}

// Runs inside the main thread's hand-off, so `done` is called directly, after info_ has been
// updated. A failed answer leaves an earlier fetched set in place, still ready to be activated.
void LocalRemoteConfig::Receive(const UrlReadResult& answer,
                                const std::function<void(TaskStatus)>& done) {
    if (!answer.ok) {
        Fail(answer.error);
        done(TaskStatus::Faulted);
        return;
    }
    // Read into a sorted map: the ordered kind takes time quadratic in the number of keys.
    const nlohmann::json values = nlohmann::json::parse(answer.body, nullptr, false);
    // Parsing without exceptions yields a discarded value for malformed text, which is not an
    // object either and so ends here.
    if (!values.is_object()) {
        Fail("the answer is not a JSON object");
        done(TaskStatus::Faulted);
        return;
    }
    if (values.size() > kMaxAnswerKeys) {
        Fail("the answer has " + std::to_string(values.size()) + " keys; at most " +
             std::to_string(kMaxAnswerKeys) + " are read");
        done(TaskStatus::Faulted);
        return;
    }
    // Replaces a fetched set that was never activated; the two are not merged.
    fetched_ = Accept(values);
    info_ = {LastFetchStatus::Success, sg::Clock::UnixSeconds()};
    Keep();
    done(TaskStatus::RanToCompletion);
}

// Leaves fetchTime alone, since it names the last successful fetch.
void LocalRemoteConfig::Fail(const std::string& why) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    sg::Log::Warning("Remote config: the fetch from " + options_.serverUrl + " failed: " + why);
    Keep();
}

// Filters key by key: one unsuitable value is left out with a warning and the rest of the answer
// still counts.
sg::Json LocalRemoteConfig::Accept(const nlohmann::json& values) const {
    sg::Json accepted = sg::Json::object();
    for (auto& [key, value] : values.items()) {
        auto expected = defaults_.find(key);
        const bool fits =
            expected == defaults_.end() ? IsSetting(value) : KindOf(value) == KindOf(*expected);
        // `fits` comes first because it guarantees a number for get<double>(). With a default of
        // 30, the answer 45.5 passes while -1 and 90000 are dropped; with a default of 0.5 there
        // is no range check.
        if (fits && expected != defaults_.end() && expected->is_number_integer() &&
            !(value.get<double>() >= 0 && value.get<double>() <= kMaxWholeSetting)) {
            sg::Log::Warning("Remote config: the server's \"" + key + "\" is " + value.dump() +
                             " where a number from 0 to 86400 is expected; it keeps its default");
        } else if (fits) {
            accepted[key] = value;
        } else if (expected == defaults_.end()) {
            sg::Log::Warning("Remote config: the server's \"" + key + "\" is " + KindOf(value) +
                             "; it is ignored");
        } else {
            sg::Log::Warning("Remote config: the server's \"" + key + "\" is " + KindOf(value) +
                             " where " + KindOf(*expected) + " is expected; it keeps its default");
        }
    }
    return accepted;
}

void LocalRemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    MainThread::EnsurePumped();
    bool changed = false;
    if (fetched_) {
        // Compared before the move empties the fetched set. Activation replaces the whole set, so
        // a key the server no longer sends falls back to its default, and that counts as a change.
        // A second call without a new fetch reports false.
        changed = *fetched_ != activated_;
        activated_ = std::move(*fetched_);
        fetched_.reset();
        Keep();
    }
    MainThread::Post([done, changed] { done(changed); });
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    const std::string name(key);
    if (auto it = activated_.find(name); it != activated_.end()) return ConfigValue(*it);
    if (auto it = defaults_.find(name); it != defaults_.end()) return ConfigValue(*it);
    return ConfigValue();
}

void LocalRemoteConfig::Load() {
    if (file_.empty()) return;
    std::ifstream in(file_);
    if (!in) return;  // nothing kept yet
    std::stringstream text;
    text << in.rdbuf();
    const sg::Json kept = sg::Json::parse(text.str(), nullptr, false);
    // The object test must stay first, because value() throws on anything else. A missing key
    // yields null and fails its type test.
    const bool ok = kept.is_object() && kept.value("activated", sg::Json()).is_object() &&
                    kept.value("fetchTime", sg::Json()).is_number_integer() &&
                    kept.value("lastFetchStatus", sg::Json()).is_string();
    if (!ok) {
        sg::Log::Warning("Remote config: " + file_.string() +
                         " cannot be read; starting without kept values");
        return;
    }
    // Only the general kind can be checked here: the constructor calls this before any defaults
    // are registered.
    for (auto& [key, value] : kept["activated"].items())
        if (IsSetting(value)) activated_[key] = value;
    info_.fetchTime = kept["fetchTime"].get<std::int64_t>();
    const std::string status = kept["lastFetchStatus"].get<std::string>();
    info_.lastFetchStatus =
        status == "Success" ? LastFetchStatus::Success : LastFetchStatus::Failure;
}

void LocalRemoteConfig::Keep() const {
    if (file_.empty()) return;
    const sg::Json kept = {{"lastFetchStatus", StatusName(info_.lastFetchStatus)},
                           {"fetchTime", info_.fetchTime},
                           {"activated", activated_}};
    // Write beside it, then rename: a run that dies mid-write leaves the old file whole.
    const std::filesystem::path temp = file_.string() + ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::trunc);
        out << kept.dump(2) << '\n';
        if (!out) {
            sg::Log::Warning("Remote config: cannot write " + temp.string());
            return;
        }
    }
    // The error_code overload turns a failed rename into a warning instead of an exception; the
    // values in memory stay in use.
    std::error_code error;
    std::filesystem::rename(temp, file_, error);
    if (error)
        sg::Log::Warning("Remote config: cannot write " + file_.string() + ": " + error.message());
}

}  // namespace sdk
