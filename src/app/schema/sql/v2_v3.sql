-- Step 2 -> 3: air emissions from installations (Tabela A).

CREATE TABLE statusy_pozwolen_gp (
  spwgp_id INTEGER NOT NULL,
  spwgp_nazwa VARCHAR(40) NOT NULL,
  spwgp_f_aktualny SMALLINT NOT NULL,
  spwgp_lp INTEGER,
  CONSTRAINT PK_statusy_pozwolen_gp PRIMARY KEY (spwgp_id),
  CONSTRAINT IX_statusy_pozwolen_gp1 UNIQUE (spwgp_nazwa)
);

CREATE TABLE pozwolenia_gp (
  pwgp_id INTEGER NOT NULL,
  pwgp_pdm_id INTEGER NOT NULL,
  pwgp_numer VARCHAR(40) NOT NULL,
  pwgp_data_wyd DATE NOT NULL,
  pwgp_organ_wyd VARCHAR(128) NOT NULL,
  pwgp_term_obow_0 DATE NOT NULL,
  pwgp_term_obow_1 DATE NOT NULL,
  CONSTRAINT PK_pozwolenia_gp PRIMARY KEY (pwgp_id),
  CONSTRAINT IX_pozwolenia_gp1 UNIQUE (pwgp_numer, pwgp_data_wyd, pwgp_organ_wyd),
  CONSTRAINT FK_pozwolenia_gp_podmioty FOREIGN KEY (pwgp_pdm_id) REFERENCES podmioty (pdm_id) ON DELETE CASCADE
);

CREATE TABLE so_tabela_g (
  sotg_id INTEGER NOT NULL,
  sotg_poz_wydr INTEGER,
  sotg_rdz_gaz_pyl VARCHAR(256) NOT NULL,
  sotg_jedn_st_opl NUMERIC(18,4) NOT NULL,
  sotg_f_aktualny SMALLINT NOT NULL,
  sotg_lp INTEGER,
  CONSTRAINT PK_so_tabela_g PRIMARY KEY (sotg_id)
);

CREATE TABLE instalacje_dzialalnosci (
  ild_id INTEGER NOT NULL,
  ild_z_id INTEGER NOT NULL,
  ild_spwgp_id INTEGER NOT NULL,
  ild_pwgp_id INTEGER,
  ild_gm_id INTEGER NOT NULL,
  ild_adres d_adres NOT NULL,
  ild_rodzaj VARCHAR(128) NOT NULL,
  ild_nom_moc_cieplna DECIMAL(12,2),
  ild_rdz_urz_ochr VARCHAR(40),
  ild_zuzycie VARCHAR(40),
  ild_kwota d_kwota,
  CONSTRAINT PK_instalacje_dzialalnosci PRIMARY KEY (ild_id),
  CONSTRAINT IX_instalacje_dzialalnosci1 UNIQUE (ild_z_id, ild_adres, ild_rodzaj),
  CONSTRAINT FK_ild_zestawienia FOREIGN KEY (ild_z_id) REFERENCES zestawienia (z_id) ON DELETE CASCADE,
  CONSTRAINT FK_ild_statusy_pozwolen_gp FOREIGN KEY (ild_spwgp_id) REFERENCES statusy_pozwolen_gp (spwgp_id),
  CONSTRAINT FK_ild_pozwolenia_gp FOREIGN KEY (ild_pwgp_id) REFERENCES pozwolenia_gp (pwgp_id),
  CONSTRAINT FK_ild_gminy FOREIGN KEY (ild_gm_id) REFERENCES gminy (gm_id)
);

CREATE TABLE charakterystyki_paliw (
  chplw_id INTEGER NOT NULL,
  chplw_ild_id INTEGER NOT NULL,
  chplw_rdz_plw VARCHAR(40) NOT NULL,
  chplw_zuzycie VARCHAR(24),
  chplw_wart_opalowa VARCHAR(24),
  chplw_zaw_popiolu DECIMAL(5,2),
  chplw_zaw_siarki VARCHAR(24),
  CONSTRAINT PK_charakterystyki_paliw PRIMARY KEY (chplw_id),
  CONSTRAINT FK_charakterystyki_paliw_ild FOREIGN KEY (chplw_ild_id) REFERENCES instalacje_dzialalnosci (ild_id) ON DELETE CASCADE
);

CREATE TABLE zrodla_wprow_subst (
  zws_id INTEGER NOT NULL,
  zws_ild_id INTEGER NOT NULL,
  zws_nazwa VARCHAR(40) NOT NULL,
  zws_oplata d_kwota,
  CONSTRAINT PK_zrodla_wprow_subst PRIMARY KEY (zws_id),
  CONSTRAINT IX_zrodla_wprow_subst1 UNIQUE (zws_ild_id, zws_nazwa),
  CONSTRAINT FK_zrodla_wprow_subst_ild FOREIGN KEY (zws_ild_id) REFERENCES instalacje_dzialalnosci (ild_id) ON DELETE CASCADE
);

CREATE TABLE oplaty_ta (
  ota_id INTEGER NOT NULL,
  ota_zws_id INTEGER NOT NULL,
  ota_sotg_id INTEGER NOT NULL,
  ota_skut_urz_ochr DECIMAL(10,2),
  ota_wsk_emisji VARCHAR(40),
  ota_wielkosc_emisji DECIMAL(12,2),
  ota_jedn_staw_opl d_stawka_jednostkowa NOT NULL,
  ota_oplata d_kwota,
  CONSTRAINT PK_oplaty_ta PRIMARY KEY (ota_id),
  CONSTRAINT IX_oplaty_ta1 UNIQUE (ota_zws_id, ota_sotg_id),
  CONSTRAINT FK_oplaty_ta_zrodla_wprow_subst FOREIGN KEY (ota_zws_id) REFERENCES zrodla_wprow_subst (zws_id) ON UPDATE CASCADE,
  CONSTRAINT FK_oplaty_ta_so_tabela_g FOREIGN KEY (ota_sotg_id) REFERENCES so_tabela_g (sotg_id)
);

CREATE GENERATOR g_statusy_pozwolen_gp;
CREATE GENERATOR g_pozwolenia_gp;
CREATE GENERATOR g_so_tabela_g;
CREATE GENERATOR g_instalacje_dzialalnosci;
CREATE GENERATOR g_charakterystyki_paliw;
CREATE GENERATOR g_zrodla_wprow_subst;
CREATE GENERATOR g_oplaty_ta;

@load statusy_pozwolen_gp;
@load so_tabela_g;

SET GENERATOR g_statusy_pozwolen_gp TO 1000;
SET GENERATOR g_pozwolenia_gp TO 1000;
SET GENERATOR g_so_tabela_g TO 1000;
SET GENERATOR g_instalacje_dzialalnosci TO 1000;
SET GENERATOR g_charakterystyki_paliw TO 1000;
SET GENERATOR g_zrodla_wprow_subst TO 1000;
SET GENERATOR g_oplaty_ta TO 1000;

UPDATE db_ver SET metadata = 3, metadata_d = 3;
