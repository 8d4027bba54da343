// ReportCommand.cpp: reads the analytics logs event by event into per-level counts, then
// writes the CSV, the two charts and the HTML page that shows them.
#include "app/commands/ReportCommand.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <string_view>

#include "app/commands/FrontEnd.h"
#include "engine/core/Trace.h"

namespace slidegate {
namespace {

namespace fs = std::filesystem;

// Turns analytics logs into counts per level and writes them as a CSV, two charts and an HTML
// page. RunReport finds the log files behind each input and feeds them one by one to AddLog, which
// adds to a shared Funnel and keeps what it must remember of the current player in a PlayerLog.
// The output functions only read the Funnel, so the logs must all be added first. Damaged lines
// and unreadable inputs are reported and passed over; the run fails when no log was read or an
// output cannot be written.
constexpr int kMaxLevel = 100000;
// Limits the stored messages only; Funnel::skipped goes on counting past it.
constexpr std::size_t kProblemsKept = 10;
constexpr std::string_view kLogName = "analytics.jsonl";

/// The level number at the end of `name` after `prefix` ("play_level_12" -> 12), or 0.
int LevelOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    const std::string_view digits = name.substr(prefix.size());
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // All the digits must be used, so "12b" gives 0, and a minus sign, which from_chars accepts,
    // falls to the range test. An empty tail is already an error, so front() is not reached on
    // empty text. Refusing a leading zero keeps one spelling per level: "play_level_07" gives 0.
    if (error != std::errc{} || end != digits.data() + digits.size() || level < 1 ||
        level > kMaxLevel || digits.front() == '0')
        return 0;
    return level;
}

/// A text parameter of a logged event ({"name":..,"type":"text","value":..}), or "".
std::string TextParam(const sg::Json& params, std::string_view name) {
    if (!params.is_array()) return {};
    for (const auto& p : params)
        if (p.is_object() && p.value("name", "") == name && p.contains("value") &&
            p["value"].is_string())
            return p["value"].get<std::string>();
    return {};
}

/// One player's run as the log tells it.
struct PlayerLog {
    int current = 0;  ///< the level last started
    // Sets, because a level can be restarted or won again while the player counts once in its
    // players and playersWon.
    std::set<int> started, won;
    // Starts of each level up to its first win; later starts are not added.
    std::map<int, int> startsBeforeWin;
};

// Works in one pass over the input, so the ampersand that begins a replacement is not itself
// escaped again.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Trailing zeros are kept: 1 with two digits gives "1.00".
std::string Fixed(double value, int digits) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(digits) << value;
    return out.str();
}

/// The logs an input names: the file itself, the folder's own log, or the logs of the
/// folder's subfolders (a playtest's output), in name order.
std::vector<fs::path> LogsOf(const fs::path& input, std::string& problem) {
    std::error_code ec;
    // The order of the tests decides: a file is taken under any name, and a folder with its own
    // log is not searched further.
    if (fs::is_regular_file(input, ec)) return {input};
    if (!fs::is_directory(input, ec)) {
        problem = "no such file or folder";
        return {};
    }
    if (fs::is_regular_file(input / kLogName, ec)) return {input / kLogName};
    std::vector<fs::path> logs;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and so ends in the message below.
    for (const auto& entry : fs::directory_iterator(input, ec))
        if (entry.is_directory(ec) && fs::is_regular_file(entry.path() / kLogName, ec))
            logs.push_back(entry.path() / kLogName);
    // Directory iteration has no fixed order; sorting makes the list of sources repeatable.
    std::sort(logs.begin(), logs.end());
    if (logs.empty()) problem = "no " + std::string(kLogName) + " in it or its subfolders";
    return logs;
}

bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    // Text may still sit in the buffer. Flushing it first lets the test below see a failed write,
    // such as on a full disk.
    out.flush();
    if (out) return true;
    error = "cannot write " + path.string();
    return false;
}

// Sums the totals, ranks the hardest levels, then writes the page around them. The CSV and images
// are linked by bare name, so the page needs them in its own folder. The players of `total` are
// left out of the sum, since one player counts on several levels.
std::string Html(const Funnel& funnel, const std::vector<std::string>& sources) {
    LevelFunnel total;
    // The map is sorted by level, so its first key is the lowest; with no levels both ends of the
    // range show as 0.
    const int first = funnel.levels.empty() ? 0 : funnel.levels.begin()->first;
    int furthest = 0;
    for (const auto& [level, l] : funnel.levels) {
        total.starts += l.starts;
        total.wins += l.wins;
        total.deathsBySpike += l.deathsBySpike;
        total.deathsByDoor += l.deathsByDoor;
        total.timeouts += l.timeouts;
        total.losses += l.losses;
        total.boosters += l.boosters;
        total.adverts += l.adverts;
        furthest = std::max(furthest, level);
    }
    // The levels that kill most often per start, the designer's first look.
    std::vector<const LevelFunnel*> hardest;
    // A level with events but no start has no rate to rank. The pointers lead into the map and
    // hold only while its entries stay.
    for (const auto& [level, l] : funnel.levels)
        if (l.starts > 0) hardest.push_back(&l);
    // Stable, so levels with equal rates keep their level order.
    std::stable_sort(hardest.begin(), hardest.end(),
                     [](const auto* a, const auto* b) { return a->DeathRate() > b->DeathRate(); });
    // Without the minimum, a list shorter than five would be padded with null pointers, which are
    // read below.
    hardest.resize(std::min<std::size_t>(hardest.size(), 5));

    std::ostringstream h;
    h << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
      << "<title>Slidegate play report</title>\n<style>\n"
      << "body{font-family:sans-serif;margin:24px;color:#262b40;max-width:1240px}\n"
      << "h1{font-size:24px}h2{font-size:18px;margin-top:28px}\n"
      << "table{border-collapse:collapse;font-size:13px}td,th{border:1px solid #ccd;"
      << "padding:3px 8px;text-align:right}th{background:#eef}\n"
      << "img{max-width:100%;border:1px solid #ccd}\n</style></head><body>\n"
      << "<h1>Slidegate play report</h1>\n<p>" << funnel.logs << " player log"
      << (funnel.logs == 1 ? "" : "s") << ", " << funnel.events << " events";
    if (funnel.skipped > 0) h << ", " << funnel.skipped << " damaged lines skipped";
    h << "; levels " << first << " to " << furthest
      << " reached. Data: <a href=\"funnel.csv\">funnel.csv</a>."
      << "</p>\n<table><tr><th>starts</th><th>wins</th><th>deaths (spike)</th>"
      << "<th>deaths (door)</th><th>timeouts</th><th>lost</th><th>boosters</th>"
      << "<th>adverts</th></tr>\n<tr><td>" << total.starts << "</td><td>" << total.wins
      << "</td><td>" << total.deathsBySpike << "</td><td>" << total.deathsByDoor << "</td><td>"
      << total.timeouts << "</td><td>" << total.losses << "</td><td>" << total.boosters
      << "</td><td>" << total.adverts << "</td></tr></table>\n";
    if (!hardest.empty()) {
        h << "<p>Most deaths per start: ";
        for (std::size_t i = 0; i < hardest.size(); ++i)
            h << (i ? ", " : "") << "level " << hardest[i]->level << " ("
              << Fixed(hardest[i]->DeathRate(), 2) << ")";
        h << ".</p>\n";
    }
    h << "<h2>Funnel</h2>\n<p>Top: players who reached each level (grey) and won it (green). "
      << "Bottom: each level's starts by how they ended.</p>\n"
      << "<img src=\"funnel.png\" alt=\"funnel per level\">\n"
      << "<h2>Death rate</h2>\n<p>Deaths per start (spike and door) and timeouts per start, "
      << "by level.</p>\n<img src=\"deaths.png\" alt=\"death rate by level\">\n"
      << "<h2>Levels</h2>\n<table><tr><th>level</th><th>players</th><th>starts</th>"
      << "<th>wins</th><th>spike</th><th>door</th><th>timeouts</th><th>lost</th>"
      << "<th>boosters</th><th>adverts</th><th>retries before first win</th></tr>\n";
    // The last column is an average over winners: two players who won after 3 and 1 starts give (2
    // + 0) / 2 = 1.00. With no winner the cell is blank.
    for (const auto& [level, l] : funnel.levels)
        h << "<tr><td>" << level << "</td><td>" << l.players << "</td><td>" << l.starts
          << "</td><td>" << l.wins << "</td><td>" << l.deathsBySpike << "</td><td>"
          << l.deathsByDoor << "</td><td>" << l.timeouts << "</td><td>" << l.losses << "</td><td>"
          << l.boosters << "</td><td>" << l.adverts << "</td><td>"
          << (l.playersWon > 0 ? Fixed(double(l.retriesBeforeFirstWin) / l.playersWon, 2) : "")
          << "</td></tr>\n";
    h << "</table>\n<h2>Sources</h2>\n<ul>\n";
    // The file names are the only free text on the page; the other inserted values are numbers.
    for (const auto& source : sources)
        h << "<li>" << Escape(source) << "</li>\n";
    h << "</ul>\n</body></html>\n";
    return h.str();
}

}  // namespace

double LevelFunnel::DeathRate() const {
    // The cast comes before the division: 1 spike and 2 door deaths in 4 starts give 0.75, not 0.
    // Timeouts are not deaths here.
    return starts > 0 ? double(deathsBySpike + deathsByDoor) / starts : 0;
}

// Counts each event under the level in its name. Lines must come in the order they were logged,
// since retries and the level of an advert depend on earlier lines. Each call begins a new
// PlayerLog, so the stream must hold one player's whole log; split in two, it would count that
// player twice.
void AddLog(std::istream& log, const std::string& source, Funnel& funnel) {
    PlayerLog player;
    // Creates the entry on first use, so a level joins the report with the first counted event
    // that names it.
    auto at = [&funnel](int level) -> LevelFunnel& {
        LevelFunnel& l = funnel.levels[level];
        l.level = level;
        return l;
    };
    std::string line;
    int number = 0;
    while (std::getline(log, line)) {
        // Counted before blank lines are dropped, so the number in a problem matches the file.
        ++number;
        if (line.empty()) continue;
        // With exceptions off, bad JSON gives a discarded value, so one damaged line does not end
        // the read.
        const sg::Json event = sg::Json::parse(line, nullptr, false);
        const bool ok = !event.is_discarded() && event.is_object() && event.contains("name") &&
                        event["name"].is_string();
        if (!ok) {
            ++funnel.skipped;
            if (funnel.problems.size() < kProblemsKept)
                funnel.problems.push_back(source + ":" + std::to_string(number) +
                                          ": not an analytics event line");
            continue;
        }
        ++funnel.events;
        const std::string name = event["name"].get<std::string>();
        const sg::Json params = event.value("params", sg::Json::array());
        // Both names mean a start. At most one prefix matches and the other gives 0, so
        // "first_play_level_3" gives max(0, 3) = 3. An event that fits no branch still counts in
        // Funnel::events.
        if (int level =
                std::max(LevelOf(name, "play_level_"), LevelOf(name, "first_play_level_"))) {
            player.current = level;
            LevelFunnel& l = at(level);
            ++l.starts;
            // insert tells whether the level was new, so a restart adds a start but no player.
            if (player.started.insert(level).second) ++l.players;
            if (!player.won.contains(level)) ++player.startsBeforeWin[level];
        } else if (int won = LevelOf(name, "win_level_")) {
            LevelFunnel& l = at(won);
            ++l.wins;
            // Only the first win counts towards retries: 4 starts before it give 3. A win with no
            // logged start would give -1, which max raises to 0.
            if (player.won.insert(won).second) {
                ++l.playersWon;
                l.retriesBeforeFirstWin += std::max(0, player.startsBeforeWin[won] - 1);
            }
        } else if (int died = LevelOf(name, "death_level_")) {
            const std::string cause = TextParam(params, "cause");
            // Any other cause, or none at all, counts as a spike, so no death is lost from the
            // rate.
            if (cause == "door")
                ++at(died).deathsByDoor;
            else
                ++at(died).deathsBySpike;
        } else if (int out = LevelOf(name, "timeout_level_")) {
            ++at(out).timeouts;
        } else if (int lost = LevelOf(name, "lose_level_")) {
            ++at(lost).losses;
        } else if (int boosted = LevelOf(name, "booster_level_")) {
            ++at(boosted).boosters;
        } else if ((name == "ads_reward_complete" || name == "ad_inter_show") && player.current) {
            // These event names carry no level, so the advert goes to the level last started.
            // Before the first start `current` is 0 and the advert is not counted.
            ++at(player.current).adverts;
        }
    }
    ++funnel.logs;
}

// The cells are numbers or blank, so none needs quoting. Without a winner the retries are blank,
// while a level without starts has a death rate of 0.000.
std::string FunnelCsv(const Funnel& funnel) {
    std::ostringstream csv;
    csv << "level,players,starts,wins,deaths_spike,deaths_door,timeouts,losses,boosters,"
           "adverts,players_won,retries_before_first_win,death_rate\n";
    for (const auto& [level, l] : funnel.levels)
        csv << level << "," << l.players << "," << l.starts << "," << l.wins << ","
            << l.deathsBySpike << "," << l.deathsByDoor << "," << l.timeouts << "," << l.losses
            << "," << l.boosters << "," << l.adverts << "," << l.playersWon << ","
            << (l.playersWon > 0 ? Fixed(double(l.retriesBeforeFirstWin) / l.playersWon, 2) : "")
            << "," << Fixed(l.DeathRate(), 3) << "\n";
    return csv.str();
}

int RunReport(const ReportRequest& request) {
    Funnel funnel;
    std::vector<std::string> sources;
    for (const fs::path& input : request.inputs) {
        std::string problem;
        for (const fs::path& file : LogsOf(input, problem)) {
            std::ifstream log(file);
            if (!log) {
                // A file that cannot be opened does not raise funnel.logs, so if all fail the run
                // ends with 2 below.
                std::cerr << "slidegate report: cannot read " << file.string() << "; skipped\n";
                continue;
            }
            AddLog(log, file.string(), funnel);
            sources.push_back(file.string());
        }
        if (!problem.empty())
            std::cerr << "slidegate report: " << input.string() << ": " << problem << "; skipped\n";
    }
    for (const auto& problem : funnel.problems)
        std::cerr << "slidegate report: " << problem << "; skipped\n";
    if (funnel.skipped > 0)
        std::cerr << "slidegate report: " << funnel.skipped << " damaged line"
                  << (funnel.skipped == 1 ? "" : "s") << " skipped in all\n";
    if (funnel.logs == 0) {
        std::cerr << "slidegate report: no analytics log to read\n";
        return 2;
    }

    std::error_code ec;
    // A folder that already exists is not an error.
    fs::create_directories(request.out, ec);
    std::string error;
    std::vector<FunnelBar> bars;
    // The values are matched by position, so they must follow the field order of FunnelBar.
    for (const auto& [level, l] : funnel.levels)
        bars.push_back({level, l.players, l.playersWon, l.starts, l.wins, l.deathsBySpike,
                        l.deathsByDoor, l.timeouts});
    // The chain stops at the first failure, so `error` holds that step's message. The page comes
    // last, once the files it links to are written.
    if (ec || !WriteText(request.out / "funnel.csv", FunnelCsv(funnel), error) ||
        !LoadFrontEnd().funnelChart(request.out / "funnel.png", bars, error) ||
        !LoadFrontEnd().deathRateChart(request.out / "deaths.png", bars, error) ||
        !WriteText(request.out / "index.html", Html(funnel, sources), error)) {
        std::cerr << "slidegate report: "
                  << (ec ? "cannot create " + request.out.string() + ": " + ec.message() : error)
                  << "\n";
        return 2;
    }
    std::cout << "report of " << funnel.logs << " log" << (funnel.logs == 1 ? "" : "s") << " ("
              << funnel.levels.size() << " levels) in " << (request.out / "index.html").string()
              << "\n";
    return 0;
}

}  // namespace slidegate
