-- The dictionary rows every results database holds, with their fixed ids, and the database version.

INSERT INTO Master (id, version) VALUES (1, 1);

INSERT INTO Age_class (id, code, name) VALUES (1, 'SR', 'Senior');
INSERT INTO Age_class (id, code, name) VALUES (2, 'JR', 'Junior');
INSERT INTO Age_class (id, code, name) VALUES (3, 'YT', 'Youth');

INSERT INTO Level (id, name) VALUES (1, 'Olympic Games');
INSERT INTO Level (id, name) VALUES (2, 'World Championship');
INSERT INTO Level (id, name) VALUES (3, 'World Cup');
INSERT INTO Level (id, name) VALUES (4, 'European Championship');
INSERT INTO Level (id, name) VALUES (5, 'European Cup');

INSERT INTO Competition (id, code, name) VALUES (1, 'IN', 'Individual');
INSERT INTO Competition (id, code, name) VALUES (2, 'SP', 'Sprint');
INSERT INTO Competition (id, code, name) VALUES (3, 'PU', 'Pursuit');
INSERT INTO Competition (id, code, name) VALUES (4, 'MS', 'Mass Start');
INSERT INTO Competition (id, code, name) VALUES (5, 'RL', 'Relay');
INSERT INTO Competition (id, code, name) VALUES (6, 'MX', 'Mixed Relay');

INSERT INTO Gender (id, name) VALUES (1, 'Men');
INSERT INTO Gender (id, name) VALUES (2, 'Women');
INSERT INTO Gender (id, name) VALUES (3, 'Mixed');

INSERT INTO Score_type (id, code, name) VALUES (1, 'TS', 'Total Score');
INSERT INTO Score_type (id, code, name) VALUES (2, 'IN', 'Individual');
INSERT INTO Score_type (id, code, name) VALUES (3, 'SP', 'Sprint');
INSERT INTO Score_type (id, code, name) VALUES (4, 'PU', 'Pursuit');
INSERT INTO Score_type (id, code, name) VALUES (5, 'MS', 'Mass Start');
INSERT INTO Score_type (id, code, name) VALUES (6, 'RL', 'Relay');
INSERT INTO Score_type (id, code, name) VALUES (7, 'NC', 'Nations Cup');

INSERT INTO Distance (id, name) VALUES (1, '20 km');
INSERT INTO Distance (id, name) VALUES (2, '15 km');
INSERT INTO Distance (id, name) VALUES (3, '12.5 km');
INSERT INTO Distance (id, name) VALUES (4, '10 km');
INSERT INTO Distance (id, name) VALUES (5, '7.5 km');
INSERT INTO Distance (id, name) VALUES (6, '6 km');
INSERT INTO Distance (id, name) VALUES (7, '4 x 7.5 km');
INSERT INTO Distance (id, name) VALUES (8, '4 x 6 km');
INSERT INTO Distance (id, name) VALUES (9, '2 x 6 km + 2 x 7.5 km');
INSERT INTO Distance (id, name) VALUES (10, '3 x 7.5 km');
INSERT INTO Distance (id, name) VALUES (11, '3 x 6 km');
