-- Step 1 -> 2: sewage.

CREATE TABLE so_tabela_a (
  sota_id INTEGER NOT NULL,
  sota_wskaznik VARCHAR(128) NOT NULL,
  sota_kwota DECIMAL(10,4) NOT NULL,
  sota_f_aktualny SMALLINT NOT NULL,
  sota_lp INTEGER,
  CONSTRAINT PK_so_tabela_a PRIMARY KEY (sota_id)
);

CREATE TABLE so_tabela_b (
  sotb_id INTEGER NOT NULL,
  sotb_nazwa VARCHAR(64) NOT NULL,
  sotb_kwota NUMERIC(18,4),
  sotb_opis VARCHAR(1024),
  sotb_f_aktualny SMALLINT NOT NULL,
  sotb_lp INTEGER,
  CONSTRAINT PK_so_tabela_b PRIMARY KEY (sotb_id)
);

CREATE TABLE so_tabela_c (
  sotc_id INTEGER NOT NULL,
  sotc_nazwa VARCHAR(128) NOT NULL,
  sotc_kwota NUMERIC(18,4) NOT NULL,
  sotc_f_aktualny SMALLINT NOT NULL,
  sotc_lp INTEGER,
  CONSTRAINT PK_so_tabela_c PRIMARY KEY (sotc_id)
);

CREATE TABLE so_tabela_d (
  sotd_id INTEGER NOT NULL,
  sotd_nazwa VARCHAR(256) NOT NULL,
  sotd_kwota DECIMAL(10,3) NOT NULL,
  sotd_f_aktualny SMALLINT NOT NULL,
  sotd_lp INTEGER,
  CONSTRAINT PK_so_tabela_d PRIMARY KEY (sotd_id)
);

CREATE TABLE rdz_odbiornikow_sc (
  ros_id INTEGER NOT NULL,
  ros_nazwa VARCHAR(40) NOT NULL,
  ros_f_aktualny SMALLINT NOT NULL,
  ros_lp INTEGER,
  CONSTRAINT PK_rdz_odbiornikow_sc PRIMARY KEY (ros_id),
  CONSTRAINT IX_rdz_odbiornikow_sc1 UNIQUE (ros_nazwa)
);

CREATE TABLE rdz_terenu_sc (
  rts_id INTEGER NOT NULL,
  rts_nazwa VARCHAR(256) NOT NULL,
  rts_f_aktualny SMALLINT NOT NULL,
  rts_lp INTEGER,
  CONSTRAINT PK_rdz_terenu_sc PRIMARY KEY (rts_id)
);

CREATE TABLE kody_rdz_sc (
  krsc_id INTEGER NOT NULL,
  krsc_kod VARCHAR(4) NOT NULL,
  krsc_opis VARCHAR(256) NOT NULL,
  krsc_f_aktualny SMALLINT NOT NULL,
  krsc_lp INTEGER,
  CONSTRAINT PK_kody_rdz_sc PRIMARY KEY (krsc_id),
  CONSTRAINT IX_kody_rdz_sc1 UNIQUE (krsc_kod)
);

CREATE TABLE statusy_pozwolen_wp_sc (
  spwsc_id INTEGER NOT NULL,
  spwsc_nazwa VARCHAR(40) NOT NULL,
  spwsc_f_aktualny SMALLINT NOT NULL,
  spwsc_lp INTEGER,
  CONSTRAINT PK_statusy_pozwolen_wp_sc PRIMARY KEY (spwsc_id),
  CONSTRAINT IX_statusy_pozwolen_wp_sc1 UNIQUE (spwsc_nazwa)
);

CREATE TABLE wskazniki_ta_sc (
  wtasc_id INTEGER NOT NULL,
  wtasc_nazwa VARCHAR(40) NOT NULL,
  wtasc_grupa_0 VARCHAR(40) NOT NULL,
  wtasc_grupa_1 VARCHAR(40) NOT NULL,
  wtasc_f_aktualny SMALLINT NOT NULL,
  wtasc_lp INTEGER,
  CONSTRAINT PK_wskazniki_ta_sc PRIMARY KEY (wtasc_id)
);

CREATE TABLE wsp_rozn_sc (
  wrsc_id INTEGER NOT NULL,
  wrsc_rdz_scieku VARCHAR(40) NOT NULL,
  wrsc_wskaznik VARCHAR(16) NOT NULL,
  wrsc_wspolczynnik NUMERIC(18,4) NOT NULL,
  wrsc_f_aktualny SMALLINT NOT NULL,
  wrsc_lp INTEGER,
  CONSTRAINT PK_wsp_rozn_sc PRIMARY KEY (wrsc_id),
  CONSTRAINT IX_wsp_rozn_sc1 UNIQUE (wrsc_rdz_scieku, wrsc_wskaznik)
);

CREATE TABLE odbiorniki_sc (
  osc_id INTEGER NOT NULL,
  osc_z_id INTEGER NOT NULL,
  osc_nazwa VARCHAR(40) NOT NULL,
  osc_adres d_adres NOT NULL,
  osc_gm_id INTEGER NOT NULL,
  osc_ros_id INTEGER NOT NULL,
  osc_rzgw_id INTEGER NOT NULL,
  osc_spwsc_id INTEGER NOT NULL,
  osc_pwp_id INTEGER,
  osc_kwota d_kwota,
  osc_chl_ilosc DECIMAL(12,4),
  osc_chl_temp_sc DECIMAL(5,2),
  osc_chl_temp_odb DECIMAL(5,2),
  osc_chl_jedn_st_opl d_stawka_jednostkowa,
  osc_chl_oplata d_kwota,
  osc_chls_ilosc DECIMAL(12,4),
  osc_chls_stezenie d_stezenie_subst_w_wodzie,
  osc_chls_jedn_st_opl d_stawka_jednostkowa,
  osc_chls_oplata d_kwota,
  CONSTRAINT PK_odbiorniki_sc PRIMARY KEY (osc_id),
  CONSTRAINT FK_odbiorniki_sc_zestawienia FOREIGN KEY (osc_z_id) REFERENCES zestawienia (z_id) ON DELETE CASCADE,
  CONSTRAINT FK_odbiorniki_sc_gminy FOREIGN KEY (osc_gm_id) REFERENCES gminy (gm_id) ON DELETE CASCADE,
  CONSTRAINT FK_odbiorniki_sc_rdz_odb_sc FOREIGN KEY (osc_ros_id) REFERENCES rdz_odbiornikow_sc (ros_id),
  CONSTRAINT FK_odbiorniki_sc_rzgw FOREIGN KEY (osc_rzgw_id) REFERENCES rzgw (rzgw_id),
  CONSTRAINT FK_odbiorniki_sc_stat_poz_wp_sc FOREIGN KEY (osc_spwsc_id) REFERENCES statusy_pozwolen_wp_sc (spwsc_id),
  CONSTRAINT FK_odbiorniki_sc_pozwolenia_wp FOREIGN KEY (osc_pwp_id) REFERENCES pozwolenia_wp (pwp_id)
);

CREATE TABLE kody_ta (
  kta_id INTEGER NOT NULL,
  kta_osc_id INTEGER NOT NULL,
  kta_kod VARCHAR(4) NOT NULL,
  kta_ilosc DECIMAL(12,4) NOT NULL,
  kta_kwota d_kwota,
  CONSTRAINT PK_kody_ta PRIMARY KEY (kta_id),
  CONSTRAINT IX_kody_ta1 UNIQUE (kta_osc_id, kta_kod),
  CONSTRAINT FK_kody_ta_odbiorniki_sc FOREIGN KEY (kta_osc_id) REFERENCES odbiorniki_sc (osc_id) ON DELETE CASCADE
);

CREATE TABLE oplaty_za_wsk_ta (
  owta_id INTEGER NOT NULL,
  owta_kta_id INTEGER NOT NULL,
  owta_wtasc_id INTEGER NOT NULL,
  owta_zawartosc d_ilosc_subst_w_wodzie,
  owta_il_subst_brt d_ilosc_subst_w_wodzie,
  owta_il_subst_w_pw d_ilosc_subst_w_wodzie,
  owta_il_subst_nt d_ilosc_subst_w_wodzie,
  owta_stawka_jedn d_stawka_jednostkowa,
  owta_wsp_rozn d_stawka_jednostkowa,
  owta_stawka d_stawka_jednostkowa,
  owta_kwota d_kwota,
  CONSTRAINT PK_oplaty_za_wsk_ta PRIMARY KEY (owta_id),
  CONSTRAINT IX_oplaty_za_wsk_ta1 UNIQUE (owta_kta_id, owta_wtasc_id),
  CONSTRAINT FK_oplaty_za_wsk_ta_kody_ta FOREIGN KEY (owta_kta_id) REFERENCES kody_ta (kta_id) ON DELETE CASCADE,
  CONSTRAINT FK_oplaty_za_wsk_ta_wsk_ta_sc FOREIGN KEY (owta_wtasc_id) REFERENCES wskazniki_ta_sc (wtasc_id)
);

CREATE TABLE oplaty_opady_roztopy (
  oor_id INTEGER NOT NULL,
  oor_osc_id INTEGER NOT NULL,
  oor_rts_id INTEGER NOT NULL,
  oor_powierzchnia DECIMAL(12,2),
  oor_jedn_st_opl d_stawka_jednostkowa,
  oor_oplata d_kwota,
  CONSTRAINT PK_oplaty_opady_roztopy PRIMARY KEY (oor_id),
  CONSTRAINT IX_oplaty_opady_roztopy1 UNIQUE (oor_osc_id, oor_rts_id),
  CONSTRAINT FK_opl_opady_roztopy_odb_sc FOREIGN KEY (oor_osc_id) REFERENCES odbiorniki_sc (osc_id) ON DELETE CASCADE,
  CONSTRAINT FK_opl_opady_roztopy_rdz_ter_sc FOREIGN KEY (oor_rts_id) REFERENCES rdz_terenu_sc (rts_id)
);

CREATE GENERATOR g_so_tabela_a;
CREATE GENERATOR g_so_tabela_b;
CREATE GENERATOR g_so_tabela_c;
CREATE GENERATOR g_so_tabela_d;
CREATE GENERATOR g_rdz_odbiornikow_sc;
CREATE GENERATOR g_rdz_terenu_sc;
CREATE GENERATOR g_kody_rdz_sc;
CREATE GENERATOR g_statusy_pozwolen_wp_sc;
CREATE GENERATOR g_wskazniki_ta_sc;
CREATE GENERATOR g_wsp_rozn_sc;
CREATE GENERATOR g_odbiorniki_sc;
CREATE GENERATOR g_kody_ta;
CREATE GENERATOR g_oplaty_za_wsk_ta;
CREATE GENERATOR g_oplaty_opady_roztopy;

@load so_tabela_a;
@load so_tabela_b;
@load so_tabela_c;
@load so_tabela_d;
@load rdz_odbiornikow_sc;
@load rdz_terenu_sc;
@load kody_rdz_sc;
@load statusy_pozwolen_wp_sc;
@load wskazniki_ta_sc;
@load wsp_rozn_sc;

SET GENERATOR g_so_tabela_a TO 1000;
SET GENERATOR g_so_tabela_b TO 1000;
SET GENERATOR g_so_tabela_c TO 1000;
SET GENERATOR g_so_tabela_d TO 1000;
SET GENERATOR g_rdz_odbiornikow_sc TO 1000;
SET GENERATOR g_rdz_terenu_sc TO 1000;
SET GENERATOR g_kody_rdz_sc TO 1000;
SET GENERATOR g_statusy_pozwolen_wp_sc TO 1000;
SET GENERATOR g_wskazniki_ta_sc TO 1000;
SET GENERATOR g_wsp_rozn_sc TO 1000;
SET GENERATOR g_odbiorniki_sc TO 1000;
SET GENERATOR g_kody_ta TO 1000;
SET GENERATOR g_oplaty_za_wsk_ta TO 1000;
SET GENERATOR g_oplaty_opady_roztopy TO 1000;

UPDATE db_ver SET metadata = 2, metadata_d = 2;
