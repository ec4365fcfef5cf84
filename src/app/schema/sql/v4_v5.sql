-- Step 4 -> 5: waste storage.

CREATE DOMAIN d_kod_odpadu AS VARCHAR(9);
CREATE DOMAIN d_rodzaj_odpadu AS VARCHAR(400);
CREATE DOMAIN d_wsp_rozn_odpd AS DECIMAL(10,3);
CREATE DOMAIN d_masa_odpadu AS DECIMAL(12,3);

CREATE TABLE so_tabela_l (
  sotl_id INTEGER NOT NULL,
  sotl_lp_tbl INTEGER NOT NULL,
  sotl_kod d_kod_odpadu NOT NULL,
  sotl_rodzaj d_rodzaj_odpadu NOT NULL,
  sotl_jedn_st_opl NUMERIC(18,4),
  sotl_h_poziom SMALLINT NOT NULL,
  sotl_h_grupa d_kod_odpadu NOT NULL,
  sotl_h_podgrupa d_kod_odpadu NOT NULL,
  sotl_przypis VARCHAR(16),
  sotl_f_aktualny SMALLINT NOT NULL,
  sotl_lp INTEGER,
  CONSTRAINT PK_so_tabela_l PRIMARY KEY (sotl_id),
  CONSTRAINT IX_so_tabela_l1 UNIQUE (sotl_kod)
);

CREATE TABLE wsp_rozn_odpd (
  wrodpd_id INTEGER NOT NULL,
  wrodpd_nazwa VARCHAR(128) NOT NULL,
  wrodpd_wartosc d_wsp_rozn_odpd NOT NULL,
  wrodpd_f_aktualny SMALLINT NOT NULL,
  wrodpd_lp INTEGER,
  CONSTRAINT PK_wsp_rozn_odpd PRIMARY KEY (wrodpd_id),
  CONSTRAINT IX_wsp_rozn_odpd1 UNIQUE (wrodpd_nazwa)
);

CREATE TABLE rdz_decyzji_odpd (
  rdodpd_id INTEGER NOT NULL,
  rdodpd_nazwa VARCHAR(96) NOT NULL,
  rdodpd_f_aktualny SMALLINT NOT NULL,
  rdodpd_lp INTEGER,
  CONSTRAINT PK_rdz_decyzji_odpd PRIMARY KEY (rdodpd_id),
  CONSTRAINT IX_rdz_decyzji_odpd1 UNIQUE (rdodpd_nazwa)
);

CREATE TABLE statusy_dec_odpd (
  sdcodpd_id INTEGER NOT NULL,
  sdcodpd_nazwa VARCHAR(40) NOT NULL,
  sdcodpd_f_aktualny SMALLINT NOT NULL,
  sdcodpd_lp INTEGER,
  CONSTRAINT PK_statusy_dec_odpd PRIMARY KEY (sdcodpd_id),
  CONSTRAINT IX_statusy_dec_odpd1 UNIQUE (sdcodpd_nazwa)
);

CREATE TABLE typy_skladow_odpd (
  tsodpd_id INTEGER NOT NULL,
  tsodpd_nazwa VARCHAR(16) NOT NULL,
  tsodpd_f_aktualny SMALLINT NOT NULL,
  tsodpd_lp INTEGER,
  CONSTRAINT PK_typy_skladow_odpd PRIMARY KEY (tsodpd_id),
  CONSTRAINT IX_typy_skladow_odpd1 UNIQUE (tsodpd_nazwa)
);

CREATE TABLE decyzje_odpd (
  dcodpd_id INTEGER NOT NULL,
  dcodpd_pdm_id INTEGER NOT NULL,
  dcodpd_rdodpd_id INTEGER NOT NULL,
  dcodpd_numer VARCHAR(40) NOT NULL,
  dcodpd_data_wyd DATE NOT NULL,
  dcodpd_organ_wyd VARCHAR(128) NOT NULL,
  dcodpd_term_obow_0 DATE NOT NULL,
  dcodpd_term_obow_1 DATE NOT NULL,
  CONSTRAINT PK_decyzje_odpd PRIMARY KEY (dcodpd_id),
  CONSTRAINT IX_decyzje_odpd1 UNIQUE (dcodpd_numer, dcodpd_data_wyd, dcodpd_organ_wyd),
  CONSTRAINT FK_decyzje_odpd_podmioty FOREIGN KEY (dcodpd_pdm_id) REFERENCES podmioty (pdm_id) ON DELETE CASCADE,
  CONSTRAINT FK_decyzje_odpd_rdz_decyzji FOREIGN KEY (dcodpd_rdodpd_id) REFERENCES rdz_decyzji_odpd (rdodpd_id)
);

CREATE TABLE skladowiska_odpd (
  skod_id INTEGER NOT NULL,
  skod_z_id INTEGER NOT NULL,
  skod_gm_id INTEGER NOT NULL,
  skod_adres d_adres NOT NULL,
  skod_wrodpd_id INTEGER NOT NULL,
  skod_sdcodpd_decyzja_id INTEGER NOT NULL,
  skod_dcodpd_decyzja_id INTEGER,
  skod_sdcodpd_zezwolenie_id INTEGER NOT NULL,
  skod_dcodpd_zezwolenie_id INTEGER,
  skod_oplata d_kwota,
  CONSTRAINT PK_skladowiska_odpd PRIMARY KEY (skod_id),
  CONSTRAINT FK_skladowiska_odpd_zestawienia FOREIGN KEY (skod_z_id) REFERENCES zestawienia (z_id) ON DELETE CASCADE,
  CONSTRAINT FK_skladowiska_odpd_gminy FOREIGN KEY (skod_gm_id) REFERENCES gminy (gm_id),
  CONSTRAINT FK_skladowiska_odpd_wsp_rozn FOREIGN KEY (skod_wrodpd_id) REFERENCES wsp_rozn_odpd (wrodpd_id),
  CONSTRAINT FK_skod_statusy_dec_odpd_dec FOREIGN KEY (skod_sdcodpd_decyzja_id) REFERENCES statusy_dec_odpd (sdcodpd_id),
  CONSTRAINT FK_skod_decyzje_odpd_dec FOREIGN KEY (skod_dcodpd_decyzja_id) REFERENCES decyzje_odpd (dcodpd_id),
  CONSTRAINT FK_skod_statusy_dec_odpd_zezw FOREIGN KEY (skod_sdcodpd_zezwolenie_id) REFERENCES statusy_dec_odpd (sdcodpd_id),
  CONSTRAINT FK_skod_decyzje_odpd_zezw FOREIGN KEY (skod_dcodpd_zezwolenie_id) REFERENCES decyzje_odpd (dcodpd_id)
);

CREATE TABLE odpady (
  odpd_id INTEGER NOT NULL,
  odpd_skod_id INTEGER NOT NULL,
  odpd_tsodpd_id INTEGER NOT NULL,
  odpd_sotl_id INTEGER NOT NULL,
  odpd_masa d_masa_odpadu,
  odpd_stan_uwodnienia DECIMAL(10,2),
  odpd_wsp_rozn d_wsp_rozn_odpd,
  odpd_liczba_dob INTEGER,
  odpd_jedn_st_opl d_kwota,
  odpd_oplata d_kwota,
  CONSTRAINT PK_odpady PRIMARY KEY (odpd_id),
  CONSTRAINT FK_odpady_skladowiska_odpd FOREIGN KEY (odpd_skod_id) REFERENCES skladowiska_odpd (skod_id) ON DELETE CASCADE,
  CONSTRAINT FK_odpady_typy_skladow_odpd FOREIGN KEY (odpd_tsodpd_id) REFERENCES typy_skladow_odpd (tsodpd_id),
  CONSTRAINT FK_odpady_so_tabela_l FOREIGN KEY (odpd_sotl_id) REFERENCES so_tabela_l (sotl_id)
);

CREATE TABLE odpady_skladowe (
  odpdsk_id INTEGER NOT NULL,
  odpdsk_odpd_id INTEGER NOT NULL,
  odpdsk_sotl_id INTEGER NOT NULL,
  odpdsk_masa d_masa_odpadu,
  odpdsk_jedn_st_opl d_kwota,
  CONSTRAINT PK_odpady_skladowe PRIMARY KEY (odpdsk_id),
  CONSTRAINT IX_odpady_skladowe1 UNIQUE (odpdsk_odpd_id, odpdsk_sotl_id),
  CONSTRAINT FK_odpady_skladowe_odpady FOREIGN KEY (odpdsk_odpd_id) REFERENCES odpady (odpd_id) ON DELETE CASCADE,
  CONSTRAINT FK_odpady_skladowe_so_tabela_l FOREIGN KEY (odpdsk_sotl_id) REFERENCES so_tabela_l (sotl_id)
);

CREATE TABLE odpady_wydobyte (
  odpdw_id INTEGER NOT NULL,
  odpdw_skod_id INTEGER NOT NULL,
  odpdw_sotl_id INTEGER NOT NULL,
  odpdw_masa_zesklad d_masa_odpadu,
  odpdw_masa_wydob d_masa_odpadu,
  CONSTRAINT PK_odpady_wydobyte PRIMARY KEY (odpdw_id),
  CONSTRAINT IX_odpady_wydobyte1 UNIQUE (odpdw_skod_id, odpdw_sotl_id),
  CONSTRAINT FK_odpady_wydobyte_skl_odpd FOREIGN KEY (odpdw_skod_id) REFERENCES skladowiska_odpd (skod_id) ON DELETE CASCADE,
  CONSTRAINT FK_odpady_wydobyte_so_tabela_l FOREIGN KEY (odpdw_sotl_id) REFERENCES so_tabela_l (sotl_id)
);

CREATE GENERATOR g_so_tabela_l;
CREATE GENERATOR g_wsp_rozn_odpd;
CREATE GENERATOR g_rdz_decyzji_odpd;
CREATE GENERATOR g_statusy_dec_odpd;
CREATE GENERATOR g_typy_skladow_odpd;
CREATE GENERATOR g_decyzje_odpd;
CREATE GENERATOR g_skladowiska_odpd;
CREATE GENERATOR g_odpady;
CREATE GENERATOR g_odpady_skladowe;
CREATE GENERATOR g_odpady_wydobyte;

@load so_tabela_l;
@load wsp_rozn_odpd;
@load rdz_decyzji_odpd;
@load statusy_dec_odpd;
@load typy_skladow_odpd;

SET GENERATOR g_so_tabela_l TO 10000;
SET GENERATOR g_wsp_rozn_odpd TO 1000;
SET GENERATOR g_rdz_decyzji_odpd TO 1000;
SET GENERATOR g_statusy_dec_odpd TO 1000;
SET GENERATOR g_typy_skladow_odpd TO 1000;
SET GENERATOR g_decyzje_odpd TO 1000;
SET GENERATOR g_skladowiska_odpd TO 1000;
SET GENERATOR g_odpady TO 1000;
SET GENERATOR g_odpady_skladowe TO 1000;
SET GENERATOR g_odpady_wydobyte TO 1000;

DROP VIEW v_zzb_woj;

CREATE VIEW v_zzb_woj (woj_id, woj_nazwa, z_id) AS
SELECT woj_id, woj_nazwa, uw_z_id FROM ujecia_wody
  JOIN gminy ON gm_id = uw_gm_id JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id
UNION
SELECT woj_id, woj_nazwa, ltb_z_id FROM lokalizacje_tb
  JOIN gminy ON gm_id = ltb_gm_id JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id
UNION
SELECT woj_id, woj_nazwa, ltc_z_id FROM lokalizacja_tc
  JOIN gminy ON gm_id = ltc_gm_id JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id
UNION
SELECT woj_id, woj_nazwa, ild_z_id FROM instalacje_dzialalnosci
  JOIN gminy ON gm_id = ild_gm_id JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id
UNION
SELECT woj_id, woj_nazwa, osc_z_id FROM odbiorniki_sc
  JOIN gminy ON gm_id = osc_gm_id JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id
UNION
SELECT woj_id, woj_nazwa, skod_z_id FROM skladowiska_odpd
  JOIN gminy ON gm_id = skod_gm_id JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id
UNION
SELECT woj_id, woj_nazwa, z_id FROM zestawienia JOIN podmioty ON pdm_id = z_pdm_id
  JOIN gminy ON gm_id = pdm_gm_id JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id
  WHERE EXISTS (SELECT 1 FROM oplaty_td WHERE otd_z_id = z_id);

UPDATE db_ver SET metadata = 5, metadata_d = 5;
