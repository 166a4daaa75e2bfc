-- Schema of the Brenvik results database.
-- Dates are Julian day numbers, date-times are Julian day number * 86400000000 + microseconds since
-- midnight, durations are signed microseconds, all in INTEGER columns.
-- Ranks above 1000 are statuses: 1002 DSQ, 1003 LAP, 1004 DNF, 1005 DNS.
-- Statements end with a semicolon and hold none inside, so the file can be run piece by piece.
-- The database ships without planner statistics (no ANALYZE): with those of the small dictionary
-- tables SQLite joins outward from them and visits every race, where without them it starts from
-- the indexes of the race entries.

CREATE TABLE Master (
    id INTEGER PRIMARY KEY,
    version INTEGER NOT NULL
);

CREATE TABLE Nation (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL
);

CREATE TABLE Place (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    nation_id INTEGER NOT NULL REFERENCES Nation (id)
);

CREATE TABLE Level (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL
);

CREATE TABLE Age_class (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL,
    name TEXT NOT NULL
);

CREATE TABLE Competition (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL,
    name TEXT NOT NULL
);

CREATE TABLE Distance (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL
);

CREATE TABLE Gender (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL
);

CREATE TABLE Score_type (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL,
    name TEXT NOT NULL
);

-- season: the calendar year in which the season ends (2013/2014 is 2014).
CREATE TABLE Event (
    id INTEGER PRIMARY KEY,
    ibu_id TEXT NOT NULL,
    date INTEGER NOT NULL,
    name TEXT NOT NULL,
    season INTEGER NOT NULL,
    level_id INTEGER NOT NULL REFERENCES Level (id),
    place_id INTEGER NOT NULL REFERENCES Place (id)
);

-- date_time: the start of the race.
CREATE TABLE Race (
    id INTEGER PRIMARY KEY,
    ibu_id TEXT NOT NULL,
    event_id INTEGER NOT NULL REFERENCES Event (id),
    date_time INTEGER NOT NULL,
    age_class_id INTEGER NOT NULL REFERENCES Age_class (id),
    competition_id INTEGER NOT NULL REFERENCES Competition (id),
    distance_id INTEGER NOT NULL REFERENCES Distance (id),
    gender_id INTEGER NOT NULL REFERENCES Gender (id)
);

CREATE TABLE Athlete (
    id INTEGER PRIMARY KEY,
    ibu_id TEXT NOT NULL,
    given_name TEXT NOT NULL,
    family_name TEXT NOT NULL,
    gender_id INTEGER NOT NULL REFERENCES Gender (id),
    nation_id INTEGER NOT NULL REFERENCES Nation (id),
    birthdate INTEGER,
    short_story TEXT
);

CREATE TABLE Team (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    nation_id INTEGER NOT NULL REFERENCES Nation (id)
);

-- One athlete's entry in one race. nation_id: the nation the athlete started for.
-- A relay member's row carries its team's bib, start_time, rank and finish_time.
-- start_time: the start gap (pursuit only). points_hint: points that replace those of the scoring rules.
CREATE TABLE Race_athlete (
    id INTEGER PRIMARY KEY,
    race_id INTEGER NOT NULL REFERENCES Race (id),
    athlete_id INTEGER NOT NULL REFERENCES Athlete (id),
    nation_id INTEGER NOT NULL REFERENCES Nation (id),
    team_id INTEGER REFERENCES Team (id),
    bib INTEGER,
    start_time INTEGER,
    rank INTEGER,
    finish_time INTEGER,
    points_hint INTEGER
);

-- number counts from 1 and runs on from leg to leg in relays.
-- loop_time = course_time + range_time, and range_time includes shooting_time.
-- shooting_miss: targets missed with the five regular rounds of the loop's shooting. In relays up to three
-- extra rounds follow and each target still standing costs a penalty loop.
CREATE TABLE Race_loop (
    id INTEGER PRIMARY KEY,
    race_athlete_id INTEGER NOT NULL REFERENCES Race_athlete (id),
    number INTEGER NOT NULL,
    loop_time INTEGER,
    course_time INTEGER,
    range_time INTEGER,
    shooting_time INTEGER,
    shooting_miss INTEGER
);

-- A season result of an athlete: rank and points in a score type's standings, races started.
CREATE TABLE Record (
    id INTEGER PRIMARY KEY,
    athlete_id INTEGER NOT NULL REFERENCES Athlete (id),
    season INTEGER NOT NULL,
    level_id INTEGER NOT NULL REFERENCES Level (id),
    age_class_id INTEGER NOT NULL REFERENCES Age_class (id),
    score_type_id INTEGER NOT NULL REFERENCES Score_type (id),
    rank INTEGER NOT NULL,
    points INTEGER NOT NULL,
    races INTEGER NOT NULL
);

CREATE TABLE Personal_data (
    id INTEGER PRIMARY KEY,
    athlete_id INTEGER NOT NULL REFERENCES Athlete (id),
    name TEXT NOT NULL,
    value TEXT NOT NULL
);

CREATE TABLE Sport_data (
    id INTEGER PRIMARY KEY,
    athlete_id INTEGER NOT NULL REFERENCES Athlete (id),
    name TEXT NOT NULL,
    value TEXT NOT NULL
);

CREATE INDEX Place_nation ON Place (nation_id);
CREATE INDEX Event_season ON Event (season);
CREATE INDEX Event_level ON Event (level_id);
CREATE INDEX Event_place ON Event (place_id);
CREATE INDEX Race_event ON Race (event_id);
CREATE INDEX Athlete_nation ON Athlete (nation_id);
CREATE INDEX Team_nation ON Team (nation_id);
CREATE UNIQUE INDEX Race_athlete_race ON Race_athlete (race_id, athlete_id);
CREATE INDEX Race_athlete_athlete ON Race_athlete (athlete_id);
-- The nation race list starts from the entries of the nation's teams and reads race and rank here.
CREATE INDEX Race_athlete_team ON Race_athlete (team_id, race_id, rank);
CREATE UNIQUE INDEX Race_loop_race_athlete ON Race_loop (race_athlete_id, number);
CREATE INDEX Record_athlete ON Record (athlete_id);
CREATE INDEX Personal_data_athlete ON Personal_data (athlete_id);
CREATE INDEX Sport_data_athlete ON Sport_data (athlete_id);
