-- Step 3 -> 4: the summary's voivodeships also come from installations and
-- from sewage receivers (their fees are summed per voivodeship too).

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
SELECT woj_id, woj_nazwa, z_id FROM zestawienia JOIN podmioty ON pdm_id = z_pdm_id
  JOIN gminy ON gm_id = pdm_gm_id JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id
  WHERE EXISTS (SELECT 1 FROM oplaty_td WHERE otd_z_id = z_id);

UPDATE db_ver SET metadata = 4, metadata_d = 4;
