#!/usr/bin/env python3
# Reads the season lines of `autoplay N simulate FILE` (one or more files) and prints how the domestic leagues played.
"""Usage: tools/league_figures.py SEASONS.jsonl [MORE.jsonl ...] [--clubs LEAGUE_ID ...]

Every domestic league's fixtures count: goals a match, home wins, draws, wins by three goals or more, the spread of
points a game within a league (population standard deviation, averaged over the league seasons), the champion's
and the last club's points a game, and that spread for each season. With --clubs, it also lists each club of the
named leagues by its average points a game over the seasons it spent there.
"""

import json
import statistics
import sys
from collections import defaultdict


def league_seasons(paths):
    """Yields (file index, season, tournament) for every domestic league."""
    for index, path in enumerate(paths):
        with open(path, encoding="utf-8") as lines:
            for line in lines:
                line = line.strip()
                if not line:
                    continue
                season = json.loads(line)
                for tournament in season["tournaments"]:
                    if tournament["scope"] == "DomesticLeague" and tournament["format"] == "League":
                        yield index, season["season"], tournament


def points_a_game(fixtures):
    points, games = defaultdict(int), defaultdict(int)
    for _week, _slot, home, away, home_goals, away_goals, _winner in fixtures:
        if home_goals < 0 or away_goals < 0:
            continue
        games[home] += 1
        games[away] += 1
        if home_goals > away_goals:
            points[home] += 3
        elif home_goals < away_goals:
            points[away] += 3
        else:
            points[home] += 1
            points[away] += 1
    return {club: points[club] / games[club] for club in games}


def main(argv):
    paths, watched = [], []
    target = paths
    for arg in argv:
        if arg == "--clubs":
            target = watched
        else:
            target.append(arg)
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2

    matches = goals = home_wins = draws = wide = 0
    spreads, champions, lasts = [], [], []
    spread_by_season = defaultdict(list)
    club_ppg = defaultdict(lambda: defaultdict(list))
    for _index, season, league in league_seasons(paths):
        for _week, _slot, _home, _away, home_goals, away_goals, _winner in league["fixtures"]:
            if home_goals < 0 or away_goals < 0:
                continue
            matches += 1
            goals += home_goals + away_goals
            home_wins += home_goals > away_goals
            draws += home_goals == away_goals
            wide += abs(home_goals - away_goals) >= 3
        ppg = points_a_game(league["fixtures"])
        if len(ppg) < 2:
            continue
        spread = statistics.pstdev(ppg.values())
        spreads.append(spread)
        spread_by_season[season].append(spread)
        ranked = [club for club in league["table"] if club in ppg] or sorted(ppg, key=ppg.get, reverse=True)
        champions.append(ppg[ranked[0]])
        lasts.append(ppg[ranked[-1]])
        if league["id"] in watched:
            for club, value in ppg.items():
                club_ppg[league["id"]][club].append(value)

    if not matches:
        print("no domestic league fixtures were played", file=sys.stderr)
        return 1
    rows = [
        ("matches", f"{matches}"),
        ("goals a match", f"{goals / matches:.2f}"),
        ("home wins", f"{100 * home_wins / matches:.1f} %"),
        ("draws", f"{100 * draws / matches:.1f} %"),
        ("won by 3 goals or more", f"{100 * wide / matches:.1f} %"),
        ("spread of points a game within a league", f"{statistics.fmean(spreads):.3f}"),
        ("champion's points a game", f"{statistics.fmean(champions):.2f}"),
        ("last club's points a game", f"{statistics.fmean(lasts):.2f}"),
    ]
    for name, value in rows:
        print(f"{name:42} {value}")
    seasons = sorted(spread_by_season)
    print("spread by season  " + " ".join(f"{s}:{statistics.fmean(spread_by_season[s]):.3f}" for s in seasons))
    if len(seasons) >= 4:
        first = statistics.fmean(spread_by_season[seasons[0]] + spread_by_season[seasons[1]])
        last = statistics.fmean(spread_by_season[seasons[-2]] + spread_by_season[seasons[-1]])
        print(f"spread of the first two seasons {first:.3f}, of the last two {last:.3f} ({100 * (last / first - 1):+.1f} %)")
    for league_id in watched:
        clubs = club_ppg.get(league_id, {})
        order = sorted(clubs, key=lambda club: statistics.fmean(clubs[club]), reverse=True)
        print(f"{league_id}: " + ", ".join(f"{club} {statistics.fmean(clubs[club]):.2f}/{len(clubs[club])}" for club in order))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
