-- Step 6 -> 7: rates by year. Before this script runs, the program checks
-- that 2011 does not hold the key 1002 (the year 2012 takes it).

-- 1. Substance fees go with their source.
ALTER TABLE oplaty_ta DROP CONSTRAINT FK_oplaty_ta_zrodla_wprow_subst;
ALTER TABLE oplaty_ta ADD CONSTRAINT FK_oplaty_ta_zrodla_wprow_subst
  FOREIGN KEY (ota_zws_id) REFERENCES zrodla_wprow_subst (zws_id) ON DELETE CASCADE;

-- 2. The year 2012 under the key 1002. A year that a user saved under 1002
-- moves to a new key, and statements of a 2012 row with another key move to
-- 1002, so no statement is lost.
SET GENERATOR g_lata TO 10000;

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE new_id INTEGER;
BEGIN
  IF (EXISTS (SELECT 1 FROM lata WHERE rok_id = 1002 AND rok_nazwa <> 2012)) THEN
  BEGIN
    new_id = GEN_ID(g_lata, 1);
    INSERT INTO lata (rok_id, rok_nazwa, rok_f_aktualny, rok_lp)
      SELECT :new_id, rok_nazwa, rok_f_aktualny, rok_lp FROM lata WHERE rok_id = 1002;
    UPDATE zestawienia SET z_rok_id = :new_id WHERE z_rok_id = 1002;
    DELETE FROM lata WHERE rok_id = 1002;
  END
END^
SET TERM ; ^

@load lata;

UPDATE zestawienia SET z_rok_id = 1002
  WHERE z_rok_id IN (SELECT rok_id FROM lata WHERE rok_nazwa = 2012 AND rok_id <> 1002);
DELETE FROM lata WHERE rok_nazwa = 2012 AND rok_id <> 1002;
UPDATE lata SET rok_lp = 20 WHERE rok_id = 1001;

-- 3. Every rate table gets its year; the existing rows are the rates of 2011.

-- The base rate tables' unique keys without the year give way to keys with
-- it; a version-1 database made without those keys goes on as well.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE rel VARCHAR(63);
  DECLARE con VARCHAR(63);
BEGIN
  FOR SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS
      WHERE RDB$CONSTRAINT_NAME IN ('IX_STAWKI_TC1', 'IX_STAWKI_PW1', 'IX_STAWKI_TB1', 'IX_STAWKI_SILNIK_PALIWO1')
      INTO :rel, :con DO
    EXECUTE STATEMENT 'ALTER TABLE ' || rel || ' DROP CONSTRAINT ' || con;
END^
SET TERM ; ^

ALTER TABLE stawki_tc ADD stc_rok_id INTEGER;
UPDATE stawki_tc SET stc_rok_id = 1001;
ALTER TABLE stawki_tc ALTER stc_rok_id SET NOT NULL;
ALTER TABLE stawki_tc ADD CONSTRAINT FK_stawki_tc_lata
  FOREIGN KEY (stc_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
ALTER TABLE stawki_tc ADD CONSTRAINT IX_stawki_tc1 UNIQUE (stc_rok_id, stc_plwk_id, stc_nazwa);
-- The unit of each boiler rate ('Mg', or 'mln m3' for natural gas): a
-- version-1 database made before the column existed gets it here, and the
-- 2011 rows get their units by key.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                  WHERE RDB$RELATION_NAME = 'STAWKI_TC' AND RDB$FIELD_NAME = 'STC_JEDNOSTKA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE stawki_tc ADD stc_jednostka VARCHAR(8) DEFAULT ''Mg'' NOT NULL '
                   || 'CHECK (stc_jednostka IN (''Mg'', ''mln m3''))';
END^
SET TERM ; ^
@fill stawki_tc stc_jednostka;
@load stawki_tc;

ALTER TABLE stawki_pw ADD spw_rok_id INTEGER;
UPDATE stawki_pw SET spw_rok_id = 1001;
ALTER TABLE stawki_pw ALTER spw_rok_id SET NOT NULL;
ALTER TABLE stawki_pw ADD CONSTRAINT FK_stawki_pw_lata
  FOREIGN KEY (spw_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
ALTER TABLE stawki_pw ADD CONSTRAINT IX_stawki_pw1 UNIQUE (spw_rok_id, spw_tuw_id, spw_nazwa);
@load stawki_pw;

ALTER TABLE so_tabela_a ADD sota_rok_id INTEGER;
UPDATE so_tabela_a SET sota_rok_id = 1001;
ALTER TABLE so_tabela_a ALTER sota_rok_id SET NOT NULL;
ALTER TABLE so_tabela_a ADD CONSTRAINT FK_so_tabela_a_lata
  FOREIGN KEY (sota_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
@load so_tabela_a;
ALTER TABLE so_tabela_a ADD sota_kod VARCHAR(16);
@fill so_tabela_a sota_kod;
ALTER TABLE so_tabela_a ALTER sota_kod SET NOT NULL;
ALTER TABLE so_tabela_a ADD CONSTRAINT IX_so_tabela_a1 UNIQUE (sota_rok_id, sota_kod);

ALTER TABLE so_tabela_b ADD sotb_rok_id INTEGER;
UPDATE so_tabela_b SET sotb_rok_id = 1001;
ALTER TABLE so_tabela_b ALTER sotb_rok_id SET NOT NULL;
ALTER TABLE so_tabela_b ADD CONSTRAINT FK_so_tabela_b_lata
  FOREIGN KEY (sotb_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
@load so_tabela_b;
ALTER TABLE so_tabela_b ADD sotb_kod VARCHAR(16);
@fill so_tabela_b sotb_kod;
ALTER TABLE so_tabela_b ALTER sotb_kod SET NOT NULL;
ALTER TABLE so_tabela_b ADD CONSTRAINT IX_so_tabela_b1 UNIQUE (sotb_rok_id, sotb_kod);

ALTER TABLE so_tabela_c ADD sotc_rok_id INTEGER;
UPDATE so_tabela_c SET sotc_rok_id = 1001;
ALTER TABLE so_tabela_c ALTER sotc_rok_id SET NOT NULL;
ALTER TABLE so_tabela_c ADD CONSTRAINT FK_so_tabela_c_lata
  FOREIGN KEY (sotc_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
@load so_tabela_c;
ALTER TABLE so_tabela_c ADD sotc_kod VARCHAR(16);
@fill so_tabela_c sotc_kod;
ALTER TABLE so_tabela_c ALTER sotc_kod SET NOT NULL;
ALTER TABLE so_tabela_c ADD CONSTRAINT IX_so_tabela_c1 UNIQUE (sotc_rok_id, sotc_kod);

ALTER TABLE so_tabela_d ADD sotd_rok_id INTEGER;
UPDATE so_tabela_d SET sotd_rok_id = 1001;
ALTER TABLE so_tabela_d ALTER sotd_rok_id SET NOT NULL;
ALTER TABLE so_tabela_d ADD CONSTRAINT FK_so_tabela_d_lata
  FOREIGN KEY (sotd_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
@load so_tabela_d;
ALTER TABLE so_tabela_d ADD sotd_poz_wydr INTEGER;
ALTER TABLE so_tabela_d ADD sotd_kod VARCHAR(16);
@fill so_tabela_d sotd_poz_wydr, sotd_kod;
ALTER TABLE so_tabela_d ALTER sotd_poz_wydr SET NOT NULL;
ALTER TABLE so_tabela_d ALTER sotd_kod SET NOT NULL;
ALTER TABLE so_tabela_d ADD CONSTRAINT IX_so_tabela_d1 UNIQUE (sotd_rok_id, sotd_kod);

ALTER TABLE so_tabela_g ADD sotg_rok_id INTEGER;
UPDATE so_tabela_g SET sotg_rok_id = 1001;
ALTER TABLE so_tabela_g ALTER sotg_rok_id SET NOT NULL;
ALTER TABLE so_tabela_g ADD CONSTRAINT FK_so_tabela_g_lata
  FOREIGN KEY (sotg_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
@load so_tabela_g;

ALTER TABLE so_tabela_l ADD sotl_rok_id INTEGER;
UPDATE so_tabela_l SET sotl_rok_id = 1001;
ALTER TABLE so_tabela_l ALTER sotl_rok_id SET NOT NULL;
ALTER TABLE so_tabela_l ADD CONSTRAINT FK_so_tabela_l_lata
  FOREIGN KEY (sotl_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
ALTER TABLE so_tabela_l DROP CONSTRAINT IX_so_tabela_l1;
ALTER TABLE so_tabela_l ADD CONSTRAINT IX_so_tabela_l1 UNIQUE (sotl_rok_id, sotl_kod);
@load so_tabela_l;

UPDATE stawki_tb SET stb_nazwa_oplaty = 'Opróżnianie zbiorników z dachem pływającym'
  WHERE stb_nazwa_oplaty = 'Opróżnianie zbiorników z dachem stałym';
ALTER TABLE stawki_tb ADD stb_rok_id INTEGER;
UPDATE stawki_tb SET stb_rok_id = 1001;
ALTER TABLE stawki_tb ALTER stb_rok_id SET NOT NULL;
ALTER TABLE stawki_tb ADD CONSTRAINT FK_stawki_tb_lata
  FOREIGN KEY (stb_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
ALTER TABLE stawki_tb ADD CONSTRAINT IX_stawki_tb1 UNIQUE (stb_rok_id, stb_nazwa_oplaty);
@load stawki_tb;

ALTER TABLE stawki_silnik_paliwo ADD ssp_rok_id INTEGER;
UPDATE stawki_silnik_paliwo SET ssp_rok_id = 1001;
ALTER TABLE stawki_silnik_paliwo ALTER ssp_rok_id SET NOT NULL;
ALTER TABLE stawki_silnik_paliwo ADD CONSTRAINT FK_stawki_silnik_paliwo_lata
  FOREIGN KEY (ssp_rok_id) REFERENCES lata (rok_id) ON DELETE CASCADE;
ALTER TABLE stawki_silnik_paliwo ADD CONSTRAINT IX_stawki_silnik_paliwo1 UNIQUE (ssp_rok_id, ssp_rds_id, ssp_rps_id);
@load stawki_silnik_paliwo;

-- 4. Each statement names the year whose rates it uses.
ALTER TABLE zestawienia ADD z_rok_st_opl_id INTEGER;
UPDATE zestawienia SET z_rok_st_opl_id = 1001;
ALTER TABLE zestawienia ALTER z_rok_st_opl_id SET NOT NULL;
ALTER TABLE zestawienia ADD CONSTRAINT FK_zestawienia_lata_st_opl
  FOREIGN KEY (z_rok_st_opl_id) REFERENCES lata (rok_id);

-- 5. Years that have rates.
CREATE DOMAIN d_flag AS SMALLINT DEFAULT 0;
ALTER TABLE lata ADD rok_f_st_op d_flag NOT NULL;
UPDATE lata SET rok_f_st_op = 1 WHERE rok_id IN (1001, 1002);

-- 6. Rain and snow-melt fees take their kind of land from so_tabela_d
-- (the delivered rows of both tables share the keys 100-104).
ALTER TABLE oplaty_opady_roztopy DROP CONSTRAINT IX_oplaty_opady_roztopy1;
ALTER TABLE oplaty_opady_roztopy ADD oor_sotd_id INTEGER;
UPDATE oplaty_opady_roztopy SET oor_sotd_id = oor_rts_id;
ALTER TABLE oplaty_opady_roztopy ALTER oor_sotd_id SET NOT NULL;
ALTER TABLE oplaty_opady_roztopy ADD CONSTRAINT FK_opl_opady_roztopy_so_tab_d
  FOREIGN KEY (oor_sotd_id) REFERENCES so_tabela_d (sotd_id);
ALTER TABLE oplaty_opady_roztopy DROP CONSTRAINT FK_opl_opady_roztopy_rdz_ter_sc;
DROP TABLE rdz_terenu_sc;
DROP GENERATOR g_rdz_terenu_sc;
ALTER TABLE oplaty_opady_roztopy DROP oor_rts_id;

-- A database made before the view took the sewage receivers gets them now,
-- so sewage fees of a voivodeship with receivers only reach the summary.
CREATE OR ALTER VIEW v_zzb_woj (woj_id, woj_nazwa, z_id) AS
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

-- 7. Done.
UPDATE db_ver SET metadata = 7, metadata_d = 7;
